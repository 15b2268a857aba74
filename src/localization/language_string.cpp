/*
 * Matches a key by asset name; an unset key matches no language.
 */
#include "localization/language_string.hpp"

namespace tandem {

bool LanguageString::Compare(const Language& lang) const {
    const Language* key = Key.get();
    return key && key->name() == lang.name();
}

}  // namespace tandem
