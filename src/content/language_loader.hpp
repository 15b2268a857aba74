#pragma once

#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"

namespace tandem {

// One language file read but not yet registered: the language's fields and its font file as
// written in the file (empty: no font).
struct LanguageFile {
    std::string path;
    Language language;
    std::string fontPath;
    std::string iconPath;  // the language's icon (a PNG), as written; empty: none
};

struct LanguageFileLoad {
    bool ok = false;
    LanguageFile file;
    std::string error;  // "FILE: problem" when not ok
};

struct LanguagesLoad {
    LanguageList* list = nullptr;  // null when loading failed
    std::string error;             // "FILE: problem" when list is null
};

// Parses the text of one language file: a JSON object with every string field of Language under
// its field name, "rightToLeft" (true or false) and "fontAsset" (a font file, absolute or
// relative to the language file's folder; "" for none) and, optionally, "languageIcon" (a PNG
// file, relative to the language file's folder, shown on the language selector). A missing,
// mistyped or unknown field is an error naming the file and the field.
LanguageFileLoad ParseLanguageFile(const std::string& text, const std::string& path);
LanguageFileLoad ReadLanguageFile(const std::string& path);

// Reads DIRECTORY/languages.json, a list of language file names, and every file it names; then
// creates one Language asset per file (named after the file without ".json"), one Font asset per
// font file (shared by languages that name the same file), and the LanguageList asset `listName`
// holding the languages in the listed order. Nothing is registered when any file is bad. A font
// file that does not exist is not an error: the language gets no font (texts keep theirs) and a
// warning naming the file is logged. An icon that cannot be read is a warning too (the language
// has no icon); a readable one becomes the Sprite asset "<language asset>_icon".
LanguagesLoad LoadLanguages(engine::Assets& assets, const std::string& directory,
                            const std::string& listName = "LanguageList");

}  // namespace tandem
