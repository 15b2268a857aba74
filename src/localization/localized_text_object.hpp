#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset.hpp"
#include "engine/ref.hpp"
#include "localization/language.hpp"

namespace tandem {

// One translation of a localised text: the language it is written in and the text.
struct LocalizedText {
    engine::Ref<Language> language;
    std::string text;
};

// A text that belongs to an item (a world title, a palette name, a message): one translation per
// language and a fallback for languages it has none for.
class LocalizedTextObject : public engine::Asset {
  public:
    std::string fallbackText;
    std::vector<LocalizedText> translations;

    // The text of the first translation whose language has the abbreviation `languageCode`, even
    // an empty one; the fallback when none has. Translations are matched by abbreviation, not by
    // asset, so two language assets with one abbreviation share them.
    std::string GetCorrespondingText(std::string_view languageCode) const;
};

}  // namespace tandem
