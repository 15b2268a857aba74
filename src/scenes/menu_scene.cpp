#include "scenes/menu_scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "colors/color_label.hpp"
#include "colors/color_master.hpp"
#include "colors/material_color_lerp.hpp"
#include "colors/recolor_material.hpp"
#include "colors/recolor_text.hpp"
#include "content/menu_content.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene_object.hpp"
#include "localization/language_list.hpp"
#include "localization/localization_manager.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/audio_wiring.hpp"
#include "scenes/dialogue_wiring.hpp"
#include "scenes/menu/menu_pages.hpp"
#include "scenes/menu_notice.hpp"
#include "scenes/menu_style.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/keyboard_navigator.hpp"
#include "ui/safe_area_frame.hpp"
#include "ui/screens/home_ui.hpp"
#include "ui/screens/splash_screen.hpp"
#include "ui/ui_builders.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Engine;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

// Size of the Pages rectangle in canvas units. PageFader also divides by it, so a page one full
// screen away counts as 1 on either axis.
constexpr Vec2 kScreen{1080, 1920};

// The camera sees only the sky, which follows the palette's three sky labels.
void BuildCameraAndSky(Engine& e, MenuStyle& style) {
    SceneObject& o = e.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.AddComponent<engine::Camera>();
    // Looked up by name first, so a menu built again while the asset still exists recolours that
    // material instead of creating a second one.
    auto& sky = e.assets().Find<engine::Material>("menu_sky")
                    ? *e.assets().Find<engine::Material>("menu_sky")
                    : e.assets().Create<engine::Material>("menu_sky", engine::shaders::kSkybox);
    // These starting colours are written to a found material too, so each build begins from the
    // same sky before the labels' colours are applied.
    sky.SetColor(engine::kSkyTint, {0.55f, 0.72f, 0.92f});
    sky.SetColor(engine::kHorizonColor, {0.86f, 0.90f, 0.95f});
    sky.SetColor(engine::kGroundColor, {0.96f, 0.88f, 0.80f});
    e.Get<engine::RenderSettings>().SetSkybox(&sky);
    style.FollowLabels(o, sky,
                       {{std::string(engine::kSkyTint), "sky_top"},
                        {std::string(engine::kHorizonColor), "sky_horizon"},
                        {std::string(engine::kGroundColor), "sky_bottom"}});
    // Names the same three properties as the labels above; a property added to one list needs
    // adding to the other. Keeping the component in the style is what lets BuildMenuScene pass it
    // on later.
    auto& lerp = o.AddComponent<MaterialColorLerp>();
    lerp.targetMaterial = sky;
    lerp.colorNames = {std::string(engine::kSkyTint), std::string(engine::kHorizonColor),
                       std::string(engine::kGroundColor)};
    style.skyLerp = lerp;
}

// The splash: a full-screen card over the menu with the logo and the game's first lines.
void BuildSplash(Engine& e, const MenuSceneAssets& a, MenuStyle& style) {
    SceneObject& root = e.CreateObject("SplashCanvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = 500;
    engine::RectTransform& panel = ui_kit::MakeStretched(e, "Splash", root.transform());
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    // Hidden and letting the pointer through until it starts: a second visit shows nothing.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    ui_kit::AddImage(panel, Color(0.95f, 0.95f, 0.97f, 1));
    engine::RectTransform& area = ui_kit::MakeStretched(e, "Element", panel.transform());
    auto& changing = area.gameObject().AddComponent<engine::CanvasGroup>();
    changing.alpha = 0;
    engine::RectTransform& picture =
        ui_kit::MakeRect(e, "Picture", area.transform(), {620, 620}, {0.5f, 0.5f}, {0, 200});
    engine::Image& image = ui_kit::AddImage(picture, Color::White());
    image.raycastTarget = false;
    engine::RectTransform& line =
        ui_kit::MakeRect(e, "Line", area.transform(), {940, 260}, {0.5f, 0.5f}, {0, -260});
    engine::Text& text = ui_kit::AddText(line, "", 72);
    text.color = Color(0.16f, 0.17f, 0.22f, 1);
    auto& source = panel.gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;

    auto& splash = panel.gameObject().AddComponent<SplashScreen>();
    splash.canvasGroup = group;
    splash.changingCanvasGroup = changing;
    splash.image = image;
    splash.text = text;
    splash.audioSource = source;
    splash.shownThisRun = FindOrCreate<BoolValue>(e, "SplashShown");
    splash.fadeTime = 0.5f;
    splash.timeBetweenElements = 0.4f;
    auto element = [&](engine::Sprite* sprite, const char* key, float hold) {
        SplashScreenElement el;
        el.type = sprite ? SplashScreenElementType::ImageAndText : SplashScreenElementType::Text;
        el.image = sprite;
        el.text = a.menu->Text(key);
        el.holdTime = hold;
        return el;
    };
    splash.elements = {element(a.menu->splashLogo.get(), "splash_bond", 1.0f),
                       element(a.menu->splashPawns.get(), "splash_steps", 1.0f)};
    (void)style;
}

// Moves the page canvas; pages fade with their distance from the view, so only the page in view
// shows on a screen wider than a page and nothing of the next page peeks in.
class PageFader : public engine::Component {
  public:
    std::vector<Ref<engine::RectTransform>> pages;
    Ref<engine::RectTransform> view;

  protected:
    // Works from the positions the pages have reached rather than from any page number, so a
    // half-finished slide gives half-faded pages. Without a view it returns early and the groups
    // keep their last values.
    void LateUpdate() override {
        engine::RectTransform* v = view.get();
        if (!v) return;
        Vec2 centre = v->canvasRect().center();
        for (auto& page : pages) {
            engine::RectTransform* p = page.get();
            if (!p) continue;
            Vec2 d = p->canvasRect().center() - centre;
            // The larger of the two axis distances counts, so a page must be near on both axes to
            // show. A page 540 units to the side has away = 0.5 and alpha = 1 - 0.625 = 0.375;
            // alpha reaches 0 at away = 0.8, which is 864 units sideways or 1536 up or down.
            float away = std::max(std::abs(d.x) / kScreen.x, std::abs(d.y) / kScreen.y);
            float alpha = std::clamp(1.0f - away * 1.25f, 0.0f, 1.0f);
            auto* group = p->gameObject().GetComponent<engine::CanvasGroup>();
            if (!group) continue;
            group->alpha = alpha;
            // A page stops catching the pointer at away = 0.4, where alpha is exactly 0.5, so a
            // mostly faded neighbour doesn't take clicks meant for the page in view.
            group->blocksRaycasts = alpha > 0.5f;
        }
    }
};

}  // namespace

void BuildMenuScene(Engine& e, const MenuSceneAssets& a) {
    ProgressKit& kit = *a.kit;
    Engine::ConstructionScope scope(e);

    // One save manager and one localisation manager serve the whole run.
    InstallSaveLoadManager(e, kit);
    e.Get<LocalizationManager>().currentLanguage = kit.currentLanguage;
    BuildAudioManager(e);

    SceneObject& host = e.CreateObject("MenuWiring");
    MenuStyle style(e, kit, host);
    style.FollowPalette();
    BuildCameraAndSky(e, style);
    auto& colors = host.AddComponent<ColorMaster>();
    colors.colorPaletteHolder = kit.equippedPalette;
    colors.skyboxMaterialChanger = style.skyLerp;
    colors.worlds = kit.worlds;
    colors.currentWorldIndex = kit.currentWorld;

    SceneObject& canvasObject = e.CreateObject("MenuCanvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.transform();
    // The pages keep clear of a notch, rounded corners and the home bar: they are centred in
    // the safe area, and scaled down on a screen whose safe area cannot hold a whole page.
    engine::RectTransform& safeArea = ui_kit::MakeStretched(e, "SafeArea", canvas);
    engine::RectTransform& pageFrame =
        ui_kit::MakeRect(e, "PageFrame", safeArea.transform(), kScreen);
    safeArea.gameObject().AddComponent<SafeAreaFrame>().fitted = pageFrame;
    engine::RectTransform& pages = ui_kit::MakeRect(e, "Pages", pageFrame.transform(), kScreen);

    MenuPages built = BuildMenuPages(e, a, style, pages);
    built.home->parentCanvas = pages;
    built.home->skyboxMaterialChanger = style.skyLerp;
    built.home->useHomeMaterial = false;

    auto& fader = host.AddComponent<PageFader>();
    fader.view = pageFrame;
    fader.pages = built.screens;

    DialogueBox& box = BuildDialogueBox(e, canvas);
    style.DialogueLook(box);
    if (kit.userSettings) WireRewardAnnouncements(*kit.userSettings, box);
    WireMenuNotice(e, box);
    BuildSplash(e, a, style);

    // Keys and gamepad: the frame is drawn on its own canvas above the pages and the dialogue.
    KeyboardNavigator& navigator = BuildKeyboardFocus(e, 14, &host);
    style.Accent(*navigator.focusFrame->GetComponent<engine::Image>());
    // Escape goes back a page (a dialogue on screen takes it first, as its cancel or close).
    Ref<MenuBack> back = built.back;
    navigator.onBack.Add([back] {
        if (back) back->Back();
    });

    BuildSceneTransitions(e);
    WireMenuAudio(e);
}

}  // namespace tandem
