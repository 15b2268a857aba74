#pragma once

#include <string_view>

#include "core/runtime_list.hpp"
#include "engine/ref.hpp"
#include "localization/language.hpp"

namespace tandem {

// The languages in the order of the language selector's buttons; a language is saved as its
// index here, so reordering the list changes which language a stored index selects.
class LanguageList : public RuntimeList<engine::Ref<Language>> {
  public:
    // The first language serving the device language `systemLanguage`; null when none does.
    Language* FindLanguageByEnum(std::string_view systemLanguage) const;
    // The index of the first language with the abbreviation of `lang` (the asset itself need not
    // be in the list); -1 when none has it or `lang` is null.
    int GetIndex(const Language& lang) const;
    int GetIndex(const Language* lang) const { return lang ? GetIndex(*lang) : -1; }
};

}  // namespace tandem
