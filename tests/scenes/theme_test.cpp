/*
 * Builds a small level scene with progress and colour looks attached, then equips palettes and
 * checks that board materials, sky and dialogue box take the colours their labels name.
 * BuildThemed must run first in each test, because it fills the progress and looks pointers that
 * the helpers and checks read. Expected colours are worked out from the palette itself, so the
 * tests hold no table of palette values. The last test changes no palette: it compares the board's
 * materials with the list of looks.
 */
#include <gtest/gtest.h>

#include "colors/color_label.hpp"
#include "colors/color_palette.hpp"
#include "colors/materials_recolor_list.hpp"
#include "content/look_labels.hpp"
#include "content/progress_content.hpp"
#include "core/asset_holder.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/storage/memory_store.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/user_settings.hpp"
#include "scenes/level_scene_fixture.hpp"
#include "ui/dialogue_box.hpp"

namespace tandem {
namespace {

struct ThemeTest : LevelSceneFixture {
    ProgressKit* progress = nullptr;
    MaterialsRecolorList* looks = nullptr;

    // The order matters: the labels are loaded with the progress kit, and the scene options take
    // both pointers. The key-value store is installed before the progress content is loaded and
    // lives in memory, so no save file is involved.
    void BuildThemed() {
        LoadContent();
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        ProgressContentLoad load = LoadProgressContent(e, kContent, *content.languages,
                                                       content.kit->currentLanguage.get());
        ASSERT_NE(load.kit, nullptr) << load.error;
        progress = load.kit;
        LookLabelsLoad l = LoadLookLabels(e, content, *progress);
        ASSERT_NE(l.list, nullptr) << l.error;
        looks = l.list;
        // Palette looks names up through progress, so this works only once progress has been set
        // above. The starting palette is put straight into the holder here; the tests make later
        // changes through EquipPalette.
        progress->equippedPalette->held = Palette("Original");
        // One entry for each of the 5 x 5 = 25 cells, all W at first; the four lines below place
        // both pawns and both goals.
        std::vector<engine::Color> px(25, W);
        px[7] = Red;
        px[17] = Blue;
        px[20] = RedGoal;
        px[22] = BlueGoal;
        LevelSceneOptions options;
        options.level = LevelImage(5, 5, px);
        options.progress = progress;
        options.looks = looks;
        // The options are captured by value because the builder is kept by the scene registry and
        // the local goes away when this method returns. The content is reached through this, so it
        // is the fixture's own.
        e.scenes().Register(1, [this, options](engine::Engine& en) {
            BuildLevelScene(en, *content.kit, *content.languages, options);
        });
        e.scenes().LoadImmediately(1);
        runner.AdvanceFrames(2);
    }
    ColorPalette* Palette(const std::string& name) {
        return progress->allColors->GetPaletteByName(name);
    }
    engine::Color LabelColor(const ColorPalette& p, const std::string& label) {
        return p.GetColor(*progress->Label(label));
    }
};

TEST_F(ThemeTest, OnePaletteChangeRecolorsEveryBoardMaterialAndTheSkyAtOnce) {
    BuildThemed();
    ColorPalette& original = *Palette("Original");
    auto& materials = content.kit->materials;
    EXPECT_EQ(materials.at("ground")->color(), LabelColor(original, "ground"));

    ColorPalette& night = *Palette("Night");
    progress->userSettings->EquipPalette(night);
    // Every look named in cells.json takes its label's colour in the same frame.
    for (const MatColorMatLabel& m : looks->materials)
        for (const ColorMatLabel& c : m.colors) {
            // The raw palette colour is not enough: a look can add white or black and scale the
            // result, so the expected value passes through the same Adjust with that entry's
            // numbers.
            engine::Color expected = ColorMatLabel::Adjust(night.GetColor(*c.colorLabel),
                                                           c.addWhite, c.addBlack, c.hdrMultiplier);
            EXPECT_EQ(m.targetMaterial->GetColor(c.colorName), expected)
                << m.name << " " << c.colorName;
        }
    // A second check by name: the loop above would also pass on an empty list, while these eight
    // looks must exist and must have left their Original colour.
    for (const char* look :
         {"ground", "door", "switch", "red_goal", "blue_goal", "red_pawn", "blue_pawn", "bond"})
        EXPECT_NE(materials.at(look)->color(), LabelColor(original, look)) << look;
    engine::Material& sky = *e.Get<engine::RenderSettings>().skybox();
    EXPECT_EQ(sky.GetColor(engine::kSkyTint), LabelColor(night, "sky_top"));
    EXPECT_EQ(sky.GetColor(engine::kGroundColor), LabelColor(night, "sky_bottom"));
}

TEST_F(ThemeTest, DialogueBoxFollowsThePanelLabelAndItsIconShowsARewardPalette) {
    BuildThemed();
    DialogueBox& box = *FindLive<DialogueBox>(e);
    // The panel is found as the image on the parent of the message text, so this depends on how
    // the box is nested.
    auto& panel =
        *box.messageText->transform().parent()->gameObject().GetComponent<engine::Image>();
    ColorPalette& night = *Palette("Night");
    progress->userSettings->EquipPalette(night);
    // The window registers its colours when it opens; the hooks colour it at once.
    ColorPalette& gold = *Palette("Golden Hour");
    box.UpdateIconMaterial(gold);
    box.Message("A new palette", nullptr, true);
    runner.AdvanceFrames(1);
    engine::Color dark = LabelColor(night, "panel");
    // Only the hue is under test: the panel's own alpha is copied into the expected colour.
    EXPECT_TRUE(engine::Near(panel.color, {dark.r, dark.g, dark.b, panel.color.a}));
    EXPECT_EQ(box.messageText->color, (engine::Color{0.95f, 0.95f, 0.95f, 1}))
        << "bright text on a dark panel";
    // No frame is advanced between this change and the next check, so an open box has to recolour
    // its text within the call.
    progress->userSettings->EquipPalette(*Palette("Original"));
    EXPECT_EQ(box.messageText->color, (engine::Color{0.1f, 0.1f, 0.1f, 1}));
    // The icon's swatches show the announced palette's own colours, whatever is equipped.
    ASSERT_EQ(box.swatches.size(), box.swatchLabels.size());
    // Swatches are matched to labels by position, so this order has to be the order of the box's
    // swatches.
    const char* labels[] = {"sky_top", "ground", "red_pawn", "blue_pawn", "accent"};
    for (size_t i = 0; i < box.swatches.size(); ++i) {
        engine::Color c = LabelColor(gold, labels[i]);
        EXPECT_TRUE(engine::Near(box.swatches[i]->color, {c.r, c.g, c.b, 1})) << labels[i];
    }
}

TEST_F(ThemeTest, EveryBoardMaterialFollowsALabel) {
    BuildThemed();
    std::set<std::string> followed;
    // The check runs one way: a material without a look fails and is named, while a look without a
    // board material passes unnoticed.
    for (const MatColorMatLabel& m : looks->materials) followed.insert(m.name);
    for (const auto& [look, material] : content.kit->materials)
        EXPECT_TRUE(followed.count(look)) << look << " follows no colour label in cells.json";
}

}  // namespace
}  // namespace tandem
