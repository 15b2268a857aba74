/*
 * Runs the options page, both in the menu and as the in-game panel. Enabling it copies the stored
 * settings into the controls and labels them. Each change goes the other way: the value is
 * written, then saveGameOptions is raised, in that order so that a listener reads the new setting.
 * Deleting progress passes through a question first, and ends by building the menu scene again.
 * The credits and the version are left out when inGameOptions is set.
 */
#include "ui/screens/options_page.hpp"

#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/platform/url_opener.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/scene_transitions.hpp"
#include "ui/screens/screen_common.hpp"

#ifndef TANDEM_VERSION
// Used when the build does not define a version itself.
#define TANDEM_VERSION "0.0.0"
#endif

namespace tandem {

const char* ApplicationVersion() {
    return TANDEM_VERSION;
}

void OptionsPage::OnEnable() {
    // Without a stored scheme, 2 selects four-key.
    ShowInput(inputType ? inputType->value : 2);
    // Set without notifying, because showing a stored value is not a change by the player and
    // should not trigger the toggle's listeners. A missing value shows as off.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(musicOn && musicOn->value != 0);
    if (sfxToggle) sfxToggle->SetIsOnWithoutNotify(sfxOn && sfxOn->value != 0);
    SetCurrentVersionText();
    // A page opened later than the language event (the in-game panel) is labelled at once.
    LocalizeText();
}

void OptionsPage::ShowInput(int inputIndex) {
    // The scheme in use is the one that cannot be pressed; anything but 0 or 1 is four-key.
    SetPressable(buttonInput.get(), inputIndex != 0);
    SetPressable(swipeInput.get(), inputIndex != 1);
    // The complement of the two tests above: for 0, 1 or any other index, exactly one scheme is
    // locked.
    SetPressable(fourKeyInput.get(), inputIndex == 0 || inputIndex == 1);
}

void OptionsPage::ChangeInput(int inputIndex) {
    ShowInput(inputIndex);
    if (inputType) inputType->value = inputIndex;
    if (saveGameOptions) saveGameOptions->Raise();
}

void OptionsPage::ChangeMusic(bool valueChanged) {
    // The switch is kept as a whole number, 1 for on and 0 for off, and OnEnable reads anything
    // but 0 as on.
    if (musicOn) musicOn->value = valueChanged ? 1 : 0;
    if (saveGameOptions) saveGameOptions->Raise();
}

void OptionsPage::ChangeSFX(bool valueChanged) {
    if (sfxOn) sfxOn->value = valueChanged ? 1 : 0;
    if (saveGameOptions) saveGameOptions->Raise();
}

void OptionsPage::ResetProgress() {
    DialogueBox* box = FindLive<DialogueBox>(engine());
    Language* language = CurrentLanguage(engine());
    // Without a box to ask in or a language to ask with, nothing is deleted.
    if (!box || !language) return;
    engine::Ref<OptionsPage> self(this);
    // Nothing is erased here: the box gets DeleteProgress as a callback, which tests that the page
    // still exists when the answer comes.
    box->Question(
        language->deletePreviousData,
        [self] {
            if (self) self->DeleteProgress();
        },
        nullptr, false);
}

void OptionsPage::DeleteProgress() {
    // The save is cleared before the load events, so that what they reload is the cleared state
    // and not the old progress.
    engine().Get<SaveLoadManager>().ClearSave();
    if (loadGameOptions) loadGameOptions->Raise();
    if (loadGameData) loadGameData->Raise();
    // Every screen read the old progress when it was built: build the menu again.
    if (SceneTransitions* transitions = FindLive<SceneTransitions>(engine()))
        transitions->AnimateIn(0);
    else
        engine().scenes().Load(0);
}

void OptionsPage::GoHome() {
    if (SceneTransitions* transitions = FindLive<SceneTransitions>(engine()))
        transitions->AnimateIn(0);
}

void OptionsPage::GoToURL(const std::string& url) {
    // An empty address is ignored.
    if (!url.empty()) engine().Get<engine::UrlOpener>().Open(url);
}

void OptionsPage::LocalizeText() {
    Language* language = CurrentLanguage(engine());
    // Without a language, the labels keep the text they have.
    if (!language) return;
    language->ChangeFonts({controlsText.get(), soundText.get(), designCreditsText.get(),
                           fontsCreditsText.get(), soundCreditsText.get(), buttonInputText.get(),
                           swipeInputText.get(), fourKeyInputText.get()});
    if (controlsText) controlsText->text = language->controls;
    if (soundText) soundText->text = language->audioAndSFX;
    if (buttonInputText) buttonInputText->text = language->bigKeysInput;
    if (swipeInputText) swipeInputText->text = language->swipeInput;
    if (fourKeyInputText) fourKeyInputText->text = language->fourKeyInput;
    // The in-game panel stops here, as the rest fills the credits.
    if (inGameOptions) return;
    auto credit = [&](const engine::Ref<engine::Text>& text,
                      const engine::Ref<LocalizedTextObject>& object) {
        // A credit changes when both its label and its translations are set.
        if (text && object) text->text = object->GetCorrespondingText(language->languageCode);
    };
    credit(designCreditsText, designCreditsTextObject);
    credit(fontsCreditsText, fontsCreditsTextObject);
    credit(soundCreditsText, soundCreditsTextObject);
}

void OptionsPage::SetCurrentVersionText() {
    if (inGameOptions || !versionText) return;
    versionText->text = std::string("V") + ApplicationVersion();
}

}  // namespace tandem
