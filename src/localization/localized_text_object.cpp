/*
 * Picks an item's text by language abbreviation, in list order, passing over translations whose
 * language is not set.
 */
#include "localization/localized_text_object.hpp"

namespace tandem {

std::string LocalizedTextObject::GetCorrespondingText(std::string_view languageCode) const {
    for (const LocalizedText& entry : translations) {
        const Language* language = entry.language.get();
        if (language && language->languageCode == languageCode) return entry.text;
    }
    return fallbackText;
}

}  // namespace tandem
