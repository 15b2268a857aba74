#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/cell_catalogue.hpp"
#include "engine/ref.hpp"

namespace engine {
class Engine;
}

namespace tandem {

class Language;
class LanguageList;
class LocalizedTextObject;

// The level editor's texts in every language (files texts/editor_*.json): its buttons, the
// solver's status, the reasons a paint is refused, and a name for every cell type
// (texts/editor_cell_NAME.json, NAME as in cells.json).
struct EditorTexts {
    std::map<std::string, engine::Ref<LocalizedTextObject>, std::less<>> texts;

    // The text `name` in `language`, with "{key}" replaced by `value` when given; the name
    // itself when there is no such text (a mistake the content check would have named).
    std::string Get(std::string_view name, const Language* language) const;
    std::string Get(std::string_view name, const Language* language, std::string_view key,
                    std::string_view value) const;
    // The name of a cell type in `language`; its name in cells.json when it has no text.
    std::string CellName(const CellSpec& spec, const Language* language) const;
};

struct EditorTextsLoad {
    std::optional<EditorTexts> texts;
    std::string error;  // "FILE: problem" when texts is empty
};

// Reads the editor's texts from `contentDir`/texts/. A missing or broken file is an error naming
// it; a cell type may lack its name text (it then shows its name from cells.json).
EditorTextsLoad LoadEditorTexts(engine::Engine& engine, const std::string& contentDir,
                                const LanguageList& languages, const CellCatalogue& catalogue);

}  // namespace tandem
