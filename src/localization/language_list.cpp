/*
 * Searches the languages from the front by device language or by abbreviation, so the earlier of
 * two matches wins.
 */
#include "localization/language_list.hpp"

namespace tandem {

Language* LanguageList::FindLanguageByEnum(std::string_view systemLanguage) const {
    for (const engine::Ref<Language>& item : items) {
        Language* language = item.get();
        if (language && language->systemLanguage == systemLanguage) return language;
    }
    return nullptr;
}

int LanguageList::GetIndex(const Language& lang) const {
    for (size_t i = 0; i < items.size(); ++i) {
        const Language* language = items[i].get();
        // Null entries are skipped but keep their index: in {null, en}, en has index 1.
        if (language && language->languageCode == lang.languageCode) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tandem
