/*
 * Loads the editor's texts into a map by name and looks them up with fallbacks, so a lookup never
 * fails. LoadEditorTexts reads the fixed list first, then the optional cell names, and stops at
 * the first error without returning a partial set. Get and CellName then work on the finished map
 * alone.
 */
#include "scenes/editor/editor_texts.hpp"

#include <filesystem>

#include "content/text_loader.hpp"
#include "engine/engine.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"

namespace tandem {
namespace {

// Each entry is both the file's name without its extension and the key given to Get. A name added
// here needs its file, or the whole load fails.
constexpr const char* kTexts[] = {
    "editor_test",          "editor_save",          "editor_copy",        "editor_paste",
    "editor_width",         "editor_height",        "editor_optimum",     "editor_cannot_win",
    "editor_searching",     "editor_too_big",       "editor_needs_pawns", "editor_needs_goals",
    "editor_pawns_refused", "editor_goals_refused", "editor_saved",       "editor_save_failed",
    "editor_copied",        "editor_paste_empty",   "editor_paste_bad",   "editor_opened",
    "editor_clear",

};

TextLoad LoadOne(engine::Engine& e, const std::string& path, const std::string& name,
                 const LanguageList& languages) {
    std::string asset = "editor_text_" + name;
    // A text already among the assets is reused, so building the editor again doesn't read the
    // file twice.
    if (auto* known = e.assets().Find<LocalizedTextObject>(asset)) return {known, ""};
    return LoadLocalizedText(e.assets(), path, asset, languages);
}

}  // namespace

std::string EditorTexts::Get(std::string_view name, const Language* language) const {
    auto it = texts.find(name);
    // An entry whose reference is null is treated like a missing one.
    if (it == texts.end() || !it->second) return std::string(name);
    return it->second->GetCorrespondingText(language ? language->languageCode : "");
}

std::string EditorTexts::Get(std::string_view name, const Language* language, std::string_view key,
                             std::string_view value) const {
    std::string text = Get(name, language);
    const std::string field = "{" + std::string(key) + "}";
    // Replaces the first occurrence only: "Best: {n}" with key "n" and value "12" gives "Best:
    // 12". A text without the field comes back unchanged.
    if (size_t at = text.find(field); at != std::string::npos)
        text.replace(at, field.size(), value);
    return text;
}

std::string EditorTexts::CellName(const CellSpec& spec, const Language* language) const {
    const std::string name = "editor_cell_" + spec.name;
    // Checked here because Get would fall back to the prefixed key, such as "editor_cell_X", and
    // not to the plain name.
    if (!texts.contains(name)) return spec.name;
    return Get(name, language);
}

EditorTextsLoad LoadEditorTexts(engine::Engine& e, const std::string& contentDir,
                                const LanguageList& languages, const CellCatalogue& catalogue) {
    EditorTexts result;
    const std::string folder = contentDir + "/texts/";
    for (const char* name : kTexts) {
        TextLoad load = LoadOne(e, folder + name + ".json", name, languages);
        if (!load.text) return {std::nullopt, load.error};
        result.texts[name] = load.text;
    }
    for (const CellSpec& spec : catalogue.cells) {
        const std::string name = "editor_cell_" + spec.name;
        const std::string path = folder + name + ".json";
        std::error_code ec;
        // The error code overload doesn't throw; a path that can't be checked is skipped like an
        // absent one.
        if (!std::filesystem::exists(path, ec)) continue;
        TextLoad load = LoadOne(e, path, name, languages);
        // A name file that exists but doesn't load is an error, unlike one that is absent.
        if (!load.text) return {std::nullopt, load.error};
        result.texts[name] = load.text;
    }
    return {std::move(result), ""};
}

}  // namespace tandem
