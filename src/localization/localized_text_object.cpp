/*
 * Scans the translations in order and passes over entries without a language, so an unfinished
 * entry cannot end the search.
 */
#include "localization/localized_text_object.hpp"

namespace tandem {

std::string LocalizedTextObject::GetCorrespondingText(std::string_view languageABR) const {
    for (const LocalizedText& entry : translations) {
        const Language* language = entry.language.get();
        if (language && language->languageABR == languageABR) return entry.text;
    }
    return fallbackText;
}

}  // namespace tandem
