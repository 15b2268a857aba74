#include "scenes/theme_wiring.hpp"

#include "colors/color_label.hpp"
#include "colors/color_master.hpp"
#include "colors/graphic_color_follower.hpp"
#include "colors/material_color_lerp.hpp"
#include "colors/materials_recolor_list.hpp"
#include "colors/recolor_color_variables.hpp"
#include "colors/recolor_material.hpp"
#include "colors/recolor_materials.hpp"
#include "colors/recolor_text.hpp"
#include "core/color_value.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "progress/progress_kit.hpp"
#include "ui/dialogue_box.hpp"

namespace tandem {
namespace {

// The dialogue box's panel takes the "panel" colour and its message stays readable on it; its
// icon's swatches show the colours of the palette a reward message announces.
void BuildDialogueTheme(engine::Engine& e, engine::SceneObject& theme,
                        const ProgressKit& progress) {
    // Found by type: the box registers its instance only when the scene's construction ends.
    DialogueBox* box = e.FindObjectOfType<DialogueBox>(true);
    ColorLabel* panel = progress.Label("panel");
    if (!box || !panel || !box->messageText) return;

    auto* panelColor = e.assets().Find<ColorValue>("color_panel");
    if (!panelColor) panelColor = &e.assets().Create<ColorValue>("color_panel");
    ColorVarLabel variable;
    variable.colorLabel = panel;
    variable.colorVariable = panelColor;
    theme.AddComponent<RecolorColorVariables>().colors.push_back(variable);

    engine::Transform* panelObject = box->messageText->transform().parent();
    if (auto* image =
            panelObject ? panelObject->gameObject().GetComponent<engine::Image>() : nullptr) {
        auto& follow = panelObject->gameObject().AddComponent<GraphicColorFollower>();
        follow.colorVariable = panelColor;
        follow.target = image;
    }
    auto& text = box->messageText->gameObject().AddComponent<RecolorText>();
    text.textLabel.colorLabel = panel;
    text.textLabel.onBright = {0.1f, 0.1f, 0.1f, 1};
    text.textLabel.onDark = {0.95f, 0.95f, 0.95f, 1};

    // A reward message shows the palette's own colours: its sky, its ground, its pawns and its
    // highlight.
    box->swatchLabels.clear();
    for (const char* label : {"sky_top", "ground", "red_pawn", "blue_pawn", "accent"})
        box->swatchLabels.emplace_back(progress.Label(label));
}

}  // namespace

void BuildTheme(engine::Engine& e, const ProgressKit& progress, MaterialsRecolorList& looks,
                engine::Material& sky) {
    engine::Engine::ConstructionScope scope(e);
    engine::SceneObject& o = e.CreateObject("Theme");
    // Every board material follows its label.
    o.AddComponent<RecolorMaterials>().materialsList = &looks;

    // The sky's gradient follows the three sky labels.
    auto& skyColors = o.AddComponent<RecolorMaterial>();
    skyColors.targetMaterial = &sky;
    const std::pair<std::string_view, const char*> skyLabels[] = {
        {engine::kSkyTint, "sky_top"},
        {engine::kHorizonColor, "sky_horizon"},
        {engine::kGroundColor, "sky_bottom"}};
    for (auto [property, label] : skyLabels) {
        ColorMatLabel target;
        target.colorName = std::string(property);
        target.colorLabel = progress.Label(label);
        if (target.colorLabel) skyColors.colors.push_back(target);
    }

    auto& blend = o.AddComponent<MaterialColorLerp>();
    blend.targetMaterial = &sky;
    for (auto [property, label] : skyLabels) blend.colorNames.emplace_back(property);

    BuildDialogueTheme(e, o, progress);

    auto& master = o.AddComponent<ColorMaster>();
    master.colorPaletteHolder = progress.equippedPalette;
    master.skyboxMaterialChanger = &blend;
    master.worlds = progress.worlds;
    master.currentWorldIndex = progress.currentWorld;
}

}  // namespace tandem
