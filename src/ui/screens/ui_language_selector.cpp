/*
 * Fills a set of buttons from the language list and switches the game's language when one is
 * pressed. A press goes from the button's SelectLanguage to the selector's ChangeLanguage, which
 * stores the language, raises the localize event and then updates which buttons can be pressed.
 */
#include "ui/screens/ui_language_selector.hpp"

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void UI_LanguageButton::FillIn(Language& lang, UI_LanguageSelector& selectr) {
    language = lang;
    selector = selectr;
    // Each name in its own script and direction, whatever the current language is.
    lang.ChangeFonts({languageName.get()});
    if (languageName) languageName->text = lang.languageNativeName;
    if (buttonImage) {
        buttonImage->sprite = lang.languageIcon;
        // A language without an icon hides the image object instead of showing an empty picture.
        SetShown(&buttonImage->gameObject(), static_cast<bool>(lang.languageIcon));
    }
}

void UI_LanguageButton::SelectLanguage() {
    // Both references are set by FillIn; before that a press does nothing.
    if (selector && language) selector->ChangeLanguage(*language, button.get());
}

void UI_LanguageSelector::InitLanguageSelector() {
    if (!allLanguages) return;
    const Language* current = currentLanguage ? currentLanguage->As<Language>() : nullptr;
    for (size_t i = 0; i < allLanguages->Items.size(); ++i) {
        Language* lang = allLanguages->Items[i].get();
        if (!lang) continue;
        // This runs at each enable, so a button already in the slot is reused and a clone is made
        // only for an empty slot.
        if (i < allButtons.size() && allButtons[i]) {
            allButtons[i]->SetActive(true);
        } else if (languageButton) {
            engine::SceneObject& clone = engine().Instantiate(*languageButton, &transform());
            if (i < allButtons.size())
                allButtons[i] = clone;
            else
                allButtons.push_back(clone);
        }
        UI_LanguageButton* entry =
            allButtons[i] ? allButtons[i]->GetComponent<UI_LanguageButton>() : nullptr;
        if (!entry) continue;
        entry->FillIn(*lang, *this);
        // The current language's button cannot be pressed; with no current language all filled
        // buttons can.
        SetPressable(entry->button.get(), !current || !lang->Equals(*current));
    }
}

void UI_LanguageSelector::ChangeLanguage(Language& lang, engine::Button* selectedButton) {
    // Stored before the event is raised, so listeners that read the current language find the new
    // one.
    if (currentLanguage) currentLanguage->thisObject = lang;
    if (localizeEvent) localizeEvent->Raise();
    for (auto& object : allButtons) {
        UI_LanguageButton* entry = object ? object->GetComponent<UI_LanguageButton>() : nullptr;
        if (entry) SetPressable(entry->button.get(), true);
    }
    // Comes after the loop that frees every button; the other way round, the chosen one would be
    // pressable again.
    SetPressable(selectedButton, false);
}

}  // namespace tandem
