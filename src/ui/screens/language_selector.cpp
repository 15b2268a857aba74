/*
 * Builds one button per language and switches the game's language when one is pressed.
 * InitLanguageSelector runs at each enabling and hands every entry its language and the selector,
 * so that a press can travel back through SelectLanguage to ChangeLanguage. The button of the
 * language in use is the one that cannot be pressed.
 */
#include "ui/screens/language_selector.hpp"

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void LanguageButton::FillIn(Language& lang, LanguageSelector& selectr) {
    language = lang;
    selector_ = selectr;
    // Each name in its own script and direction, whatever the current language is.
    lang.ChangeFonts({languageName.get()});
    if (languageName) languageName->text = lang.languageNativeName;
    if (buttonImage) {
        buttonImage->sprite = lang.languageIcon;
        SetShown(&buttonImage->gameObject(), static_cast<bool>(lang.languageIcon));
    }
}

void LanguageButton::SelectLanguage() {
    if (selector_ && language) selector_->ChangeLanguage(*language, button.get());
}

void LanguageSelector::InitLanguageSelector() {
    if (!allLanguages) return;
    const Language* current = currentLanguage ? currentLanguage->As<Language>() : nullptr;
    for (size_t i = 0; i < allLanguages->items.size(); ++i) {
        Language* lang = allLanguages->items[i].get();
        if (!lang) continue;
        // A button left from an earlier enabling is shown and filled again, so reopening the
        // selector adds no duplicates.
        if (i < allButtons_.size() && allButtons_[i]) {
            allButtons_[i]->SetActive(true);
        } else if (languageButton) {
            engine::SceneObject& clone = engine().Instantiate(*languageButton, &transform());
            if (i < allButtons_.size())
                allButtons_[i] = clone;
            else
                allButtons_.push_back(clone);
        }
        LanguageButton* entry =
            allButtons_[i] ? allButtons_[i]->GetComponent<LanguageButton>() : nullptr;
        if (!entry) continue;
        entry->FillIn(*lang, *this);
        // With no current language, every entry stays pressable.
        SetPressable(entry->button.get(), !current || !lang->Equals(*current));
    }
}

void LanguageSelector::ChangeLanguage(Language& lang, engine::Button* selectedButton) {
    // The holder changes before the event is raised, so a listener that reads it finds the new
    // language.
    if (currentLanguage) currentLanguage->held = lang;
    if (localizeEvent) localizeEvent->Raise();
    for (auto& object : allButtons_) {
        LanguageButton* entry = object ? object->GetComponent<LanguageButton>() : nullptr;
        if (entry) SetPressable(entry->button.get(), true);
    }
    // This comes after the loop, which would otherwise make the chosen button pressable again.
    SetPressable(selectedButton, false);
}

}  // namespace tandem
