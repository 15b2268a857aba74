/*
 * Matches a sentence's key language by asset name; an unset key matches nothing.
 */
#include "localization/language_string.hpp"

namespace tandem {

bool LanguageString::Compare(const Language& lang) const {
    const Language* language = key.get();
    return language && language->name() == lang.name();
}

}  // namespace tandem
