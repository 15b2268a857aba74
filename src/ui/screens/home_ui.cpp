/*
 * Runs the menu's home page: it starts the saves, picks the sky, slides the canvas between pages
 * and labels the buttons in the current language. Page buttons go through GoToPage and
 * MoveCanvasAxis, which keep one tween per axis, while target_ records the destination.
 * ContinueButton writes the point to resume into shared variables and then starts the scene
 * transition, or leads to the worlds page when everything is won.
 */
#include "ui/screens/home_ui.hpp"

#include "colors/material_color_lerp.hpp"
#include "core/bool_value.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/render/material.hpp"
#include "engine/scene_object.hpp"
#include "progress/continue_point.hpp"
#include "progress/game_totals.hpp"
#include "progress/levels_list.hpp"
#include "progress/my_levels.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void HomeUI::Start() {
    // The saves are started first, because ChangeSkybox reads the shared world index straight
    // afterwards.
    engine().Get<SaveLoadManager>().StartSaveLoadManager();
    ChangeSkybox();
}

void HomeUI::ChangeSkybox() {
    // The home material is the fallback: it stays when the world is not found or has no skybox of
    // its own.
    engine::Material* sky = homeMaterial.get();
    if (!useHomeMaterial && allWorlds && currentWorldIndex) {
        LevelsList* world = allWorlds->At<LevelsList>(currentWorldIndex->value);
        if (world && world->worldSkybox) sky = world->worldSkybox.get();
    }
    if (sky && skyboxMaterialChanger) skyboxMaterialChanger->ChangeMaterial(*sky);
}

void HomeUI::MoveCanvasAxis(int axis, float to) {
    engine::RectTransform* canvas = parentCanvas.get();
    if (!canvas) return;
    // Each axis has its own tween, so a slide on one neither stops nor waits for the other; only
    // an older slide on the same axis is killed.
    engine::TweenHandle& move = axis == 0 ? moveX_ : moveY_;
    move.Kill();
    move = MoveAnchoredAxis(*canvas, axis, to, menuTransitionTime).SetEase(transitionEase);
}

// Offsets are counted in screens from the home page, not from the page in view: x = -1 at a width
// of 1080 slides to -1080. A zero leaves its axis alone, so {0, -1} asked for at {-1, 0} ends at
// {-1, -1}; BackHomeButton is what returns both axes to 0.
void HomeUI::GoToPage(PageOffset pageDirection) {
    if (pageDirection.x != 0) {
        MoveCanvasAxis(0, screenSize.x * static_cast<float>(pageDirection.x));
        target_.x = pageDirection.x;
    }
    if (pageDirection.y != 0) {
        MoveCanvasAxis(1, screenSize.y * static_cast<float>(pageDirection.y));
        target_.y = pageDirection.y;
    }
}

void HomeUI::BackHomeButton() {
    MoveCanvasAxis(0, 0);
    MoveCanvasAxis(1, 0);
    // Set at once, so pageInView already answers home while the canvas is still sliding.
    target_ = {};
}

void HomeUI::ContinueButton() {
    // From the stored progress, whatever browsing the worlds left in the shared variables: the
    // first level not yet won from where the player last played.
    SaveLoadManager& saves = engine().Get<SaveLoadManager>();
    ContinuePoint point = FindContinuePoint(saves);
    if (point.finished) {
        // Nothing is left to continue: the closing message, then the worlds to replay.
        Language* language = CurrentLanguage(engine());
        DialogueBox* box = FindLive<DialogueBox>(engine());
        // The box may call back after this page is gone, hence the Ref and its test.
        engine::Ref<HomeUI> self(this);
        auto toWorlds = [self] {
            if (self) self->WorldsButton();
        };
        // Without a box or a language there is nothing to show the message with, so the worlds
        // page opens directly and the press still has an effect.
        if (box && language)
            box->Message(ClosingMessage(saves, *language), toWorlds, false);
        else
            toWorlds();
        return;
    }
    const ProgressKit& kit = saves.kit();
    // Written before the transition starts, so the scene it loads finds the chosen world, bonus
    // flag and level already in place.
    if (kit.currentWorld) kit.currentWorld->value = point.world;
    if (kit.bonusWorld) kit.bonusWorld->value = point.bonus;
    if (kit.currentLevel) kit.currentLevel->value = point.level;
    if (SceneTransitions* transitions = FindLive<SceneTransitions>(engine()))
        transitions->AnimateIn(1);
    // Not pressed twice: it stays unpressable until the scene is left.
    SetPressable(playButton.get(), false);
}

void HomeUI::MoreGamesButton() {
    // An empty address means there is no page to open, and the press does nothing; the two buttons
    // below follow the same rule.
    if (!moreGamesUrl.empty()) engine().Get<engine::UrlOpener>().Open(moreGamesUrl);
}

void HomeUI::TwitterButton() {
    if (!twitter.empty()) engine().Get<engine::UrlOpener>().Open(twitter);
}

void HomeUI::InstagramButton() {
    if (!instagram.empty()) engine().Get<engine::UrlOpener>().Open(instagram);
}

void HomeUI::UpdateLanguage() {
    Language* language = CurrentLanguage(engine());
    // Without a current language the labels keep the text they have.
    if (!language) return;
    language->ChangeFonts({playButtonText.get(), colorsButtonTXT.get(), byOrlenbyText.get(),
                           worldsButtonTXT.get(), moreGamesButtonTXT.get()});
    if (colorsButtonTXT) colorsButtonTXT->text = language->colorsButton;
    if (worldsButtonTXT) worldsButtonTXT->text = language->worldsButton;
    if (moreGamesButtonTXT) moreGamesButtonTXT->text = language->moreGamesButton;
    // Besides the label this settles which buttons a new player sees, so it runs again with each
    // language update.
    PlayButtonTextUpdate(*language);
    if (byOrlenbyText && byOrlenbyObject)
        byOrlenbyText->text = byOrlenbyObject->GetCorrespondingText(language->languageCode);
}

void HomeUI::PlayButtonTextUpdate(const Language& lang) {
    bool returning = engine().Get<SaveLoadManager>().CheckPlayedPreviously();
    if (playButtonText) playButtonText->text = returning ? lang.continueButton : lang.playButton;
    if (returning) return;
    // A new player can only start playing, or reach the levels they drew (on the worlds page).
    if (engine().Get<MyLevels>().List().empty())
        SetShown(worldsButton ? &worldsButton->gameObject() : nullptr, false);
    SetShown(colorsButton ? &colorsButton->gameObject() : nullptr, false);
}

}  // namespace tandem
