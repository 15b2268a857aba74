#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/cell_catalogue.hpp"
#include "content/content_check.hpp"

namespace tandem {

// What the parts of a content check share: the folder checked, the report, each JSON file
// parsed once, what earlier parts have learnt (cells, languages, labels, sounds), and the checks
// of single values that every part makes. Files are named relative to the folder ("rel").
class CheckContext {
  public:
    explicit CheckContext(std::string directory) : dir_(std::move(directory)) {}

    ContentReport report;
    std::optional<CellCatalogue> cells;  // none when cells.json was refused
    std::vector<std::string> languages;  // the abbreviations of the language files
    // The languages of files with a problem (reported once, there): texts need no translation
    // into them, and one is not reported either. False when such a file does not even say its
    // language: no translation is then reported for naming a language not in the list.
    std::vector<std::string> brokenLanguages;
    bool everyLanguageKnown = true;
    std::vector<std::string> labels;              // the colour labels, in list order
    std::optional<std::set<std::string>> sounds;  // the sounds list's names, if there is one

    const std::string& directory() const { return dir_; }

    // Reports "FILE: FIELD: what" (FIELD left out when empty) as one printable line.
    void Problem(const std::string& rel, const std::string& field, const std::string& what);
    // Reports a line a reader wrote (it names its file already); lines are split at '\n'.
    void Add(const std::string& lines);
    // A content path as problem lines show it, and as it is opened: under the checked folder.
    std::string Shown(const std::string& rel) const;

    // Reads a JSON file once; a file that cannot be read or parsed is reported once. The
    // document stays here (null when the file was refused), so no caller copies it.
    const nlohmann::json* Read(const std::string& rel);
    // A field that must be a path; reports and returns "" otherwise.
    std::string PathField(const nlohmann::json& doc, const std::string& rel,
                          const std::string& field);
    // Whether a file `target` names exists, reporting it when not ("no KIND at PATH").
    bool Exists(const std::string& rel, const std::string& field, const std::string& target,
                const char* kind);
    void CheckImage(const std::string& rel, const std::string& field, const std::string& image);
    void CheckSound(const std::string& rel, const std::string& field, const std::string& sound);
    void CheckFont(const std::string& rel, const std::string& field, const std::string& path);
    // A localised text: a fallback and a translation for every language that are not empty,
    // none for a language the game does not have, and every placeholder of the fallback kept.
    void CheckText(const nlohmann::json& text, const std::string& rel, const std::string& field);

  private:
    std::string dir_;
    std::map<std::string, std::optional<nlohmann::json>> parsed_;
    std::set<std::string> decoded_;  // sounds decoded so far
};

// "field[i]".
std::string IndexedField(const std::string& field, size_t i);
// "word" in double quotes, made printable.
std::string QuotedWord(const std::string& word);
bool IsRegularFile(const std::string& path);

}  // namespace tandem
