#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Assets;
}

namespace tandem {

class LocalizedTextObject;
class LanguageList;

struct TextLoad {
    LocalizedTextObject* text = nullptr;  // null when loading failed
    std::string error;                    // "FILE: problem" when text is null
};

// Reads a localised text file: {"fallbackText": "...", "translations": {"ABR": "...", ...}}.
// Every abbreviation must name a language of `languages`; the translations keep the languages'
// list order. Creates the LocalizedTextObject asset `name`.
// The same from a JSON value already read (a text inside another file); `where` names the file
// and the field for errors ("FILE: field").
TextLoad ParseLocalizedText(engine::Assets& assets, const nlohmann::json& doc,
                            const std::string& where, const std::string& name,
                            const LanguageList& languages);
TextLoad LoadLocalizedText(engine::Assets& assets, const std::string& path, const std::string& name,
                           const LanguageList& languages);

}  // namespace tandem
