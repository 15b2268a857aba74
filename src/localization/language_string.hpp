#pragma once

#include <string>

#include "engine/ref.hpp"
#include "localization/language.hpp"

namespace tandem {

// A sentence keyed by a language, matched by the language asset's name.
struct LanguageString {
    engine::Ref<Language> key;
    std::string sentence;

    // Whether `lang` has the same asset name as the key (not the same abbreviation).
    bool Compare(const Language& lang) const;
};

}  // namespace tandem
