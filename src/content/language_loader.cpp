/*
 * Loads the game's languages from languages.json and the files it lists, and also offers the
 * reading of a single file without creating assets. A file's text passes from ReadText through
 * ParseJson to ReadFields, which fills a LanguageFile or gives one problem text. LoadLanguages
 * first reads and checks the whole batch, stopping at the first problem, and only then turns each
 * LanguageFile into a Language asset with its font and icon. A fault in a language file's fields
 * stops the load, while a missing font file or an unreadable icon only costs a warning.
 */
#include "content/language_loader.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "content/json_file.hpp"
#include "content/picture_sprite.hpp"
#include "engine/canvas/font.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/file_reader.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"

namespace tandem {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Reads a content file whole; returns the problem ("PATH: ...") or "".
std::string ReadText(const std::string& path, std::string& out) {
    engine::FileRead file =
        engine::ReadCheckedFile(path, {"a content file", kMaxJsonFileBytes, "", ""});
    if (!file.bytes) return file.error;
    out = std::move(*file.bytes);
    return "";
}

std::string Quoted(const std::string& name) {
    return engine::QuotedText(name);
}

// Reads every field of a language object into `file`; returns a problem text or "".
std::string ReadFields(const json& doc, LanguageFile& file) {
    if (!doc.is_object()) return "must hold one JSON object";
    // These three are read one by one below; the string fields add their own names in the loop, so
    // a new entry in LanguageStringFields is both required and known.
    std::set<std::string> known{"rightToLeft", "fontAsset", "languageIcon"};
    for (const LanguageStringField& field : LanguageStringFields()) {
        known.insert(field.name);
        auto it = doc.find(field.name);
        if (it == doc.end()) return "field " + Quoted(field.name) + " is missing";
        if (!it->is_string()) return "field " + Quoted(field.name) + " must be a string";
        file.language.*field.member = it->get<std::string>();
    }
    if (file.language.languageCode.empty()) return "field \"languageABR\" must not be empty";

    auto rtl = doc.find("rightToLeft");
    if (rtl == doc.end()) return "field \"rightToLeft\" is missing";
    if (!rtl->is_boolean()) return "field \"rightToLeft\" must be true or false";
    file.language.rightToLeft = rtl->get<bool>();

    auto font = doc.find("fontAsset");
    if (font == doc.end()) return "field \"fontAsset\" is missing";
    if (!font->is_string()) return "field \"fontAsset\" must be a string (a font file, or \"\")";
    file.fontPath = font->get<std::string>();

    // The icon may be left out, unlike fontAsset, which must be there even if it is the empty
    // string.
    if (auto icon = doc.find("languageIcon"); icon != doc.end()) {
        if (!icon->is_string()) return "field \"languageIcon\" must be a string (a PNG file)";
        file.iconPath = icon->get<std::string>();
    }

    // Comes last, so a misspelt required field is reported as missing; a misspelt optional one,
    // such as languageIcn, is caught here.
    for (const auto& [key, value] : doc.items())
        if (!known.count(key)) return "unknown field " + Quoted(key);
    return "";
}

// The asset name of a language file: its file name without the extension.
std::string AssetNameOf(const std::string& path) {
    return fs::path(path).stem().string();
}

// A file named in a language file as the game should open it: relative paths start at the
// language file's folder.
std::string ResolvePath(const LanguageFile& file, const std::string& written) {
    fs::path path(written);
    if (path.is_absolute()) return path.string();
    return (fs::path(file.path).parent_path() / path).lexically_normal().string();
}

// The language's icon as a Sprite asset, sized from its PNG header and decoded when a screen
// first shows it; a file whose header cannot be read leaves the language without one, with a
// warning naming it.
void LoadIcon(engine::Assets& assets, const LanguageFile& file, Language& language) {
    if (file.iconPath.empty()) return;
    // The file en.json gives a language asset named en and an icon asset named en_icon.
    PictureSpriteLoad icon = CreatePictureSprite(assets, AssetNameOf(file.path) + "_icon",
                                                 ResolvePath(file, file.iconPath));
    if (!icon.sprite) {
        engine::Log::Warning(file.path + ": field \"languageIcon\": " + icon.error +
                             "; the language has no icon");
        return;
    }
    language.languageIcon = icon.sprite;
}

// The Font asset for `path`: an existing one with that file, else a new one named after it.
engine::Font& FontFor(engine::Assets& assets, const std::string& path) {
    // Paths are compared as text. Languages sharing a font through relative paths still meet here,
    // because ResolvePath has normalised those paths.
    for (engine::Font* font : assets.All<engine::Font>())
        if (font->path == path) return *font;
    std::string name = fs::path(path).stem().string();
    // If the short name is taken, the whole path becomes the name: once fonts/a/Main.ttf is
    // registered as Main, fonts/b/Main.ttf is registered under its full path.
    if (name.empty() || assets.Find(name)) name = path;
    engine::Font& font = assets.Create<engine::Font>(name);
    font.path = path;
    return font;
}

// Runs after LoadLanguages has checked the file. A font or icon that cannot be used leaves that
// reference unset, and the language is still returned.
Language& Register(engine::Assets& assets, const LanguageFile& file) {
    Language& language = assets.Create<Language>(AssetNameOf(file.path));
    for (const LanguageStringField& field : LanguageStringFields())
        language.*field.member = file.language.*field.member;
    language.rightToLeft = file.language.rightToLeft;
    LoadIcon(assets, file, language);
    if (file.fontPath.empty()) return language;
    std::string fontPath = ResolvePath(file, file.fontPath);
    // With the error code passed, a path that cannot be examined counts as no font file instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_regular_file(fontPath, ec)) {
        engine::Log::Warning(file.path + ": field \"fontAsset\": no font file at " + fontPath +
                             "; the language's texts keep their current font");
        return language;
    }
    language.fontAsset = FontFor(assets, fontPath);
    return language;
}

// Reads the list of language files; returns a problem text (with the list's path) or "".
std::string ReadFileList(const std::string& listPath, std::vector<std::string>& names) {
    std::string text;
    if (std::string problem = ReadText(listPath, text); !problem.empty()) return problem;
    JsonRead read = ParseJson(text, listPath);
    if (!read.json) return read.error;
    const json& doc = *read.json;
    if (!doc.is_array() || doc.empty())
        return listPath + ": must be a non-empty list of language file names";
    std::set<std::string> seen;
    for (size_t i = 0; i < doc.size(); ++i) {
        std::string where = listPath + ": entry " + std::to_string(i);
        if (!doc[i].is_string() || doc[i].get<std::string>().empty())
            return where + " must be a file name";
        std::string name = doc[i].get<std::string>();
        // Names are compared as written, before they are joined to the folder.
        if (!seen.insert(name).second) return where + ": " + Quoted(name) + " is listed twice";
        names.push_back(name);
    }
    return "";
}

}  // namespace

LanguageFileLoad ParseLanguageFile(const std::string& text, const std::string& path) {
    LanguageFileLoad load;
    load.file.path = path;
    JsonRead read = ParseJson(text, path);
    if (!read.json) {
        load.error = read.error;
        return load;
    }
    if (std::string problem = ReadFields(*read.json, load.file); !problem.empty()) {
        load.error = engine::PrintablePath(path) + ": " + problem;
        return load;
    }
    load.ok = true;
    return load;
}

// A file that cannot be read still comes back with its path beside the error, as one that fails to
// parse does.
LanguageFileLoad ReadLanguageFile(const std::string& path) {
    std::string text;
    if (std::string problem = ReadText(path, text); !problem.empty()) {
        LanguageFileLoad load;
        load.file.path = path;
        load.error = problem;
        return load;
    }
    return ParseLanguageFile(text, path);
}

LanguagesLoad LoadLanguages(engine::Assets& assets, const std::string& directory,
                            const std::string& listName) {
    auto fail = [](std::string error) { return LanguagesLoad{nullptr, std::move(error)}; };
    const std::string listPath = (fs::path(directory) / "languages.json").string();
    std::vector<std::string> names;
    if (std::string problem = ReadFileList(listPath, names); !problem.empty()) return fail(problem);
    // A clash with the list's own name is found here, before the first language file is opened.
    if (assets.Find(listName))
        return fail(listPath + ": an asset named " + Quoted(listName) + " already exists");

    // Everything is read and checked before the first asset is created.
    std::vector<LanguageFile> files;
    std::set<std::string> abbreviations;
    for (const std::string& name : names) {
        LanguageFileLoad load = ReadLanguageFile((fs::path(directory) / name).string());
        if (!load.ok) return fail(load.error);
        const LanguageFile& file = load.file;
        if (!abbreviations.insert(file.language.languageCode).second)
            return fail(file.path + ": field \"languageABR\": " +
                        Quoted(file.language.languageCode) + " is used by another language file");
        std::string assetName = AssetNameOf(file.path);
        if (assets.Find(assetName))
            return fail(file.path + ": an asset named " + Quoted(assetName) + " already exists");
        // Moved last, because file refers to load.file and is read up to this point.
        files.push_back(std::move(load.file));
    }

    LanguageList& list = assets.Create<LanguageList>(listName);
    // Keeps the order of languages.json. The list gets pointers to the Language assets, not to the
    // local files, which end with this call.
    for (const LanguageFile& file : files) list.Add(&Register(assets, file));
    return {&list, ""};
}

}  // namespace tandem
