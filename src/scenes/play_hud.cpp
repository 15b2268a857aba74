#include "scenes/play_hud.hpp"

#include "colors/color_label.hpp"
#include "colors/readable_text.hpp"
#include "colors/recolor_color_variables.hpp"
#include "colors/recolor_text.hpp"
#include "content/board_kit.hpp"
#include "core/color_value.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/horizontal_layout_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/press_and_hold.hpp"
#include "ui/safe_area_frame.hpp"
#include "ui/screens/game_ui_manager.hpp"
#include "ui/screens/level_title.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Vec2;

// Dark tone for button labels, the restart icon and the counter, and also the choice for text on a
// bright sky.
const Color kInk{0.14f, 0.16f, 0.24f, 1};
const Color kButtonFace{1, 1, 1, 0.75f};

// A round-cornered button of the top bar at `anchor`, `x` units in from its side.
engine::Button& TopButton(Engine& e, engine::Transform& parent, const char* name, const char* label,
                          Vec2 anchor, float x, float y = -40) {
    engine::Button& button =
        ui_kit::MakeButton(e, name, parent, label, kButtonFace, {150, 150}, 80);
    auto& rect = *button.GetComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.SetAnchoredPosition({x, y});
    if (engine::Text* text = ui_kit::LabelOf(button)) text->color = kInk;
    return button;
}

// The run's colour of that name, made with `initial` the first time.
ColorValue& TitleColor(Engine& e, std::string_view name, Color initial) {
    if (ColorValue* found = e.assets().Find<ColorValue>(name)) return *found;
    ColorValue& colour = e.assets().Create<ColorValue>(std::string(name));
    colour.color = initial;
    return colour;
}

// The text stays readable on the sky behind it: ink on a bright sky, near white on a dark one.
void FollowSky(ProgressKit& progress, engine::Text& text, const char* skyLabel) {
    ColorLabel* label = progress.Label(skyLabel);
    if (!label) return;
    auto& recolor = text.gameObject().AddComponent<RecolorText>();
    recolor.textLabel.colorLabel = label;
    recolor.textLabel.text = text;
    recolor.textLabel.onBright = kInkText;
    recolor.textLabel.onDark = kLightText;
}

// The title's two colours follow the pawns' labels.
void FollowPawns(Engine& e, ProgressKit& progress, ColorValue& world, ColorValue& level) {
    auto& variables = e.CreateObject("LevelTitleColors").AddComponent<RecolorColorVariables>();
    for (auto [variable, labelName] :
         {std::pair{&world, "red_pawn"}, std::pair{&level, "blue_pawn"}}) {
        ColorVarLabel target;
        target.colorLabel = progress.Label(labelName);
        target.colorVariable = variable;
        if (target.colorLabel) variables.colors.push_back(target);
    }
}

LevelTitle& BuildLevelTitle(Engine& e, engine::Transform& parent, ProgressKit& progress) {
    // The title's box is about as wide as its widest text ("01+06"); it is placed beside the
    // board when a level begins.
    engine::RectTransform& holder = ui_kit::MakeRect(e, "TitlePlace", parent, {640, 230});
    holder.SetAnchors({0.5f, 0.76f}, {0.5f, 0.76f});
    engine::RectTransform& rect = ui_kit::MakeRect(e, "LevelTitle", holder.transform(), {900, 240});
    auto& title = rect.gameObject().AddComponent<LevelTitle>();
    auto& group = rect.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    engine::Text& text = ui_kit::AddText(rect, "", 200);
    title.canvasGroup = group;
    title.rectTransform = rect;
    title.worldText = text;
    title.startingPosition = {0, 160};
    title.animationTime = 0.7f;
    title.timeOnScreen = 1.2f;
    title.moveEasing = engine::Ease::OutBack;
    // Until a palette recolours them: the pawns' own red and blue.
    title.rightColor = &TitleColor(e, "LevelTitleWorldColor", {0.86f, 0.24f, 0.22f, 1});
    title.leftColor = &TitleColor(e, "LevelTitleLevelColor", {0.22f, 0.42f, 0.88f, 1});
    FollowPawns(e, progress, *title.rightColor, *title.leftColor);
    title.bonusWorld = progress.bonusWorld;
    return title;
}

}  // namespace

PlayHud BuildPlayHud(Engine& e, engine::Transform& canvas, BoardKit& kit, ProgressKit& progress,
                     bool withOptions) {
    engine::Engine::ConstructionScope scope(e);
    PlayHud hud;
    engine::RectTransform& root = ui_kit::MakeStretched(e, "Hud", canvas);
    // Everything anchored to the HUD's edges keeps clear of a notch and the rounded corners.
    root.gameObject().AddComponent<SafeAreaFrame>();
    auto& manager = root.gameObject().AddComponent<GameUIManager>();
    hud.manager = &manager;

    hud.home = &TopButton(e, root.transform(), "Home", "\u2302", {0, 1}, 40);
    if (withOptions)
        hud.options = &TopButton(e, root.transform(), "Options", "\u2699", {0, 1}, 210);
    hud.restart = &TopButton(e, root.transform(), "Restart", "", {1, 1}, -40);
    if (kit.restartIcon) {
        engine::RectTransform& icon =
            ui_kit::MakeRect(e, "Icon", hud.restart->transform(), {100, 100});
        engine::Image& picture = ui_kit::AddImage(icon, kInk);
        picture.sprite = kit.restartIcon;
        picture.raycastTarget = false;
    }

    // A row below: undo under restart, the hint under home.
    hud.undo = &TopButton(e, root.transform(), "Undo", "\u21B6", {1, 1}, -40, -210);
    hud.undo->gameObject().AddComponent<PressAndHold>();
    hud.hint = &TopButton(e, root.transform(), "Hint", "?", {0, 1}, 40, -210);

    // The counter's row is laid out (centred), so the jolt moves the text inside it.
    engine::RectTransform& row =
        ui_kit::MakeRect(e, "Steps", root.transform(), {500, 150}, {0.5f, 1}, {0, -40});
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    engine::RectTransform& counter = ui_kit::MakeRect(e, "Count", row.transform(), {400, 150});
    engine::Text& count = ui_kit::AddText(counter, "", 120);
    count.color = kInk;
    FollowSky(progress, count, "sky_top");
    engine::RectTransform& number =
        ui_kit::MakeRect(e, "LevelNumber", root.transform(), {400, 80}, {0.5f, 1}, {0, -195});
    engine::Text& levelNumber = ui_kit::AddText(number, "", 64);

    for (engine::Button* button : {hud.home, hud.options, hud.restart, hud.undo, hud.hint})
        if (button) hud.topBar.push_back(button->GetComponent<engine::RectTransform>());
    hud.topBar.push_back(&row);
    hud.topBar.push_back(&number);

    manager.levelTitle = BuildLevelTitle(e, root.transform(), progress);
    manager.alwaysOnLevelNumber = levelNumber;
    manager.stepsCountText = count;
    manager.stepsCount = kit.numberOfSteps;
    manager.textPunchStrength = 24;
    manager.stepTextPunchDuration = 0.35f;
    manager.stepTextPunchVibrato = 6;
    manager.stepTextPunchElasticity = 0.6f;
    manager.currentLevel = progress.currentLevel;
    manager.currentWorld = progress.currentWorld;
    manager.worlds = progress.worlds;
    manager.bonusWorld = progress.bonusWorld;
    return hud;
}

}  // namespace tandem
