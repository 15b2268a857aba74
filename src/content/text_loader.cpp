/*
 * Turns a JSON text with its translations into a LocalizedTextObject asset. LoadLocalizedText
 * reads a file and hands its value to ParseLocalizedText, which can also be given a value from
 * inside another file. The checks come before the asset is created, so a failed load leaves no
 * half-filled text behind.
 */
#include "content/text_loader.hpp"

#include <nlohmann/json.hpp>

#include "content/json_file.hpp"
#include "engine/assets.hpp"
#include "engine/printable_text.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "localization/localized_text_object.hpp"

namespace tandem {

TextLoad ParseLocalizedText(engine::Assets& assets, const nlohmann::json& doc,
                            const std::string& where, const std::string& name,
                            const LanguageList& languages) {
    auto fail = [&](const std::string& problem) {
        return TextLoad{nullptr, where + ": " + problem};
    };
    if (!doc.is_object()) return fail("is not a JSON object");
    auto fallback = doc.find("fallbackText");
    if (fallback == doc.end()) return fail("field \"fallbackText\" is missing");
    if (!fallback->is_string()) return fail("field \"fallbackText\" must be a string");
    auto translations = doc.find("translations");
    if (translations == doc.end()) return fail("field \"translations\" is missing");
    if (!translations->is_object())
        return fail("field \"translations\" must be an object of language abbreviation to text");
    for (auto it = translations->begin(); it != translations->end(); ++it) {
        if (!it->is_string())
            return fail("translation \"" + engine::PrintableText(it.key()) + "\" must be a string");
        bool known = false;
        // Empty slots in the language list are passed over. The match is exact, so "en" does not
        // find a language whose code is "EN".
        for (const auto& l : languages.items) known = known || (l && l->languageCode == it.key());
        if (!known)
            return fail("translation \"" + engine::PrintableText(it.key()) +
                        "\" names no loaded language");
    }
    auto& text = assets.Create<LocalizedTextObject>(name);
    text.fallbackText = fallback->get<std::string>();
    // Walking the languages, not the JSON, sets the order: with languages A, B, C and texts for C
    // and A, the entries are A, then C. B gets no entry. The loop above has made sure each value
    // is a string, so get cannot throw.
    for (const auto& l : languages.items) {
        if (!l) continue;
        auto t = translations->find(l->languageCode);
        if (t == translations->end()) continue;
        text.translations.push_back({l, t->get<std::string>()});
    }
    return {&text, ""};
}

TextLoad LoadLocalizedText(engine::Assets& assets, const std::string& path, const std::string& name,
                           const LanguageList& languages) {
    JsonRead read = ReadJsonFile(path);
    if (!read.json) return {nullptr, read.error};
    return ParseLocalizedText(assets, *read.json, engine::PrintablePath(path), name, languages);
}

}  // namespace tandem
