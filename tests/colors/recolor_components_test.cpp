/*
 * Runs the recolouring components inside a headless engine, where objects are switched on and off
 * and frames are advanced by hand. Palettes reach materials and texts through labels, as they do
 * without an engine, but here the components do the registering when their object becomes active.
 * ColorMaster sits on top: it takes the palette from a holder, activates it, and starts a blend of
 * the sky material towards the current world's sky. The tests also check that switching an object
 * off removes what its component had put on the labels.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backend/headless/headless_runner.hpp"
#include "colors/color_label.hpp"
#include "colors/color_master.hpp"
#include "colors/color_palette.hpp"
#include "colors/material_color_lerp.hpp"
#include "colors/recolor_material.hpp"
#include "colors/recolor_text.hpp"
#include "colors/world_skybox.hpp"
#include "core/asset_holder.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace tandem {
namespace {

using engine::Color;

// Joins the two bases in one object, so that it can stand in a list of plain assets and still
// carry a skybox.
struct SkyWorld : engine::Asset, WorldSkybox {};

struct Scene : ::testing::Test {
    // The runner and the references below are built from the engine, so it has to be declared
    // first.
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 0.1f};
    ColorLabel& ground = engine.assets().Create<ColorLabel>("ground");
    ColorLabel& panel = engine.assets().Create<ColorLabel>("panel");
    engine::Material& shared = engine.assets().Create<engine::Material>("shared");

    ColorPalette& MakePalette(const std::string& name, Color g, Color p) {
        auto& palette = engine.assets().Create<ColorPalette>(name);
        palette.colors.push_back({"ground", &ground, g});
        palette.colors.push_back({"panel", &panel, p});
        return palette;
    }
    // An empty property stands for the material's main colour; a name such as "_Other" addresses
    // that property instead.
    static ColorMatLabel On(ColorLabel& label, std::string property = "") {
        ColorMatLabel c;
        c.colorLabel = &label;
        c.colorName = std::move(property);
        return c;
    }
};

TEST_F(Scene, ManualRecolorIgnoresEquippingAndSetsMissingLabelsBlack) {
    auto& only = engine.assets().Create<ColorPalette>("OnlyGround");
    only.colors.push_back({"ground", &ground, {0.2f, 0.4f, 0.6f, 1}});
    auto& icon = engine.CreateObject("Icon").AddComponent<RecolorMaterial>();
    icon.doItManually = true;
    icon.targetMaterial = &shared;
    icon.colors = {On(ground), On(panel, "_Other")};
    // Not registered: equipping leaves it alone.
    icon.gameObject().SetActive(false);
    icon.gameObject().SetActive(true);
    MakePalette("A", {1, 1, 1, 1}, {1, 1, 1, 1}).Recolor();
    EXPECT_EQ(shared.color(), Color::White());
    icon.ManualRecolor(only);
    EXPECT_EQ(shared.color(), (Color{0.2f, 0.4f, 0.6f, 1}));
    // The palette has no entry for panel, so the property is set to black rather than left as it
    // was.
    EXPECT_EQ(shared.GetColor("_Other"), Color::Black());
}

TEST_F(Scene, RecolorTextTakesItsObjectsTextAndUnregistersWhenDisabled) {
    // While the scope is open the component's fields can be filled in; the checks on what it set
    // up for itself come only after the scope has been closed.
    std::optional<engine::Engine::ConstructionScope> scope(engine);
    auto& o = engine.CreateObject("Label");
    o.AddComponent<engine::RectTransform>();
    auto& text = o.AddComponent<engine::Text>();
    auto& recolor = o.AddComponent<RecolorText>();
    recolor.textLabel.colorLabel = &panel;
    scope.reset();
    // The test never assigns this text; the component found it on its own object.
    EXPECT_EQ(recolor.textLabel.text.get(), &text);
    MakePalette("Dark", {}, {0.1f, 0.1f, 0.1f, 1}).Recolor();
    // A panel of 0.1 is dark, so the text turns white; the 0.9 of the next palette turns it black.
    EXPECT_EQ(text.color, Color::White());
    MakePalette("Bright", {}, {0.9f, 0.9f, 0.9f, 1}).Recolor();
    EXPECT_EQ(text.color, Color::Black());
    o.SetActive(false);
    EXPECT_TRUE(panel.recolorTargets().empty());
}

TEST_F(Scene, ColorMasterAppliesTheHeldPaletteAtTheEndOfTheFirstFrameAndBlendsTheSky) {
    auto& holder = engine.assets().Create<AssetHolder>("equipped");
    auto& palette = MakePalette("A", {0.3f, 0.3f, 0.3f, 1}, {});
    holder.held = &palette;
    auto& sky = engine.assets().Create<engine::Material>("sky");
    sky.SetColor("_SkyTint", {0, 0, 0, 1});
    auto& worldSky = engine.assets().Create<engine::Material>("worldSky");
    worldSky.SetColor("_SkyTint", {1, 1, 1, 1});
    auto& world = engine.assets().Create<SkyWorld>("world");
    world.worldSkybox = &worldSky;
    auto& worlds = engine.assets().Create<DataAssetsList>("worlds");
    worlds.assetsList.push_back(engine::Ref<engine::Asset>(&world));
    auto& index = engine.assets().Create<IntValue>("CurrentWorld");

    std::optional<engine::Engine::ConstructionScope> scope(engine);
    auto& o = engine.CreateObject("Theme");
    auto& lerp = o.AddComponent<MaterialColorLerp>();
    lerp.targetMaterial = &sky;
    lerp.colorNames = {"_SkyTint"};
    auto& master = o.AddComponent<ColorMaster>();
    master.colorPaletteHolder = &holder;
    master.skyboxMaterialChanger = &lerp;
    master.worlds = &worlds;
    master.currentWorldIndex = &index;
    auto& ground1 = engine.CreateObject("Tile").AddComponent<RecolorMaterial>();
    ground1.targetMaterial = &shared;
    ground1.colors = {On(ground)};
    scope.reset();

    runner.AdvanceFrames(1);
    EXPECT_EQ(master.activePalette(), &palette);
    EXPECT_EQ(shared.color(), (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(lerp.runningTweens(), 1u);
    runner.AdvanceFrames(5);  // half-way
    Color mid = sky.GetColor("_SkyTint");
    // The blend runs from black to white, so red rises from 0 to 1. The wide bounds show only that
    // it is under way, without fixing its easing curve.
    EXPECT_GT(mid.r, 0.2f);
    EXPECT_LT(mid.r, 0.95f);

    // A new blend kills the first where it stands and starts from there.
    worldSky.SetColor("_SkyTint", {0, 0, 1, 1});
    lerp.ChangeMaterial(worldSky);
    EXPECT_EQ(lerp.runningTweens(), 1u);
    runner.AdvanceFrames(1);
    // Shows that the new blend did not jump to either end. If red stood at 0.5, one frame later it
    // must still lie between 0.4 and 0.6.
    EXPECT_NEAR(sky.GetColor("_SkyTint").r, mid.r, mid.r * 0.2f);
    runner.AdvanceFrames(20);
    EXPECT_TRUE(engine::Near(sky.GetColor("_SkyTint"), {0, 0, 1, 1}));

    // Disabled: its palette's hooks are gone, so a new target keeps its own colour.
    o.SetActive(false);
    EXPECT_EQ(ground.newTargetAdded.size(), 0u);
}

TEST_F(Scene, ColorMasterWithAnEmptyHolderRecolorsNothing) {
    auto& holder = engine.assets().Create<AssetHolder>("equipped");
    auto& master = engine.CreateObject("Theme").AddComponent<ColorMaster>();
    master.colorPaletteHolder = &holder;
    // Two frames go past the end of the first one, which is when a held palette would have been
    // applied.
    runner.AdvanceFrames(2);
    EXPECT_EQ(master.activePalette(), nullptr);
}

}  // namespace
}  // namespace tandem
