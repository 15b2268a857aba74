/*
 * Checks a content folder and returns the problems found as a report. Checker runs its parts in a
 * fixed order over one shared CheckContext, which holds the report and what the parts learn. A
 * refused cells.json lets the run go on, while a game.json that cannot be read or is not an object
 * ends it. Languages, sounds and labels are gathered before worlds, palettes, texts and the
 * remaining references are looked at. If nothing has been reported by then, the content is loaded
 * again through the game's own loaders, and their refusals and warnings join the report.
 */
#include "content/content_check.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/cell_catalogue.hpp"
#include "content/check_context.hpp"
#include "content/json_file.hpp"
#include "content/language_loader.hpp"
#include "content/level_file.hpp"
#include "content/menu_content.hpp"
#include "content/palette_check.hpp"
#include "content/progress_content.hpp"
#include "content/world_check.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The whole check, part by part: each part learns what the later ones need (the cells, the
// languages, the sounds and the labels) into the shared context.
class Checker {
  public:
    explicit Checker(std::string directory) : c_(std::move(directory)) {}

    // Good for one call, since the report is moved out of the context on every way out. The move
    // is written out because a member, unlike a local variable, would otherwise be copied on
    // return.
    ContentReport Run() {
        CheckCells();
        const json* game = c_.Read("game.json");
        if (!game) return std::move(c_.report);
        if (!game->is_object()) {
            c_.Problem("game.json", "", "must hold one JSON object");
            return std::move(c_.report);
        }
        CheckLanguages(*game);
        CheckSounds();
        CheckLabels(*game);
        WorldCheck worlds(c_);
        worlds.Run(*game);
        // The rewards come from the WorldCheck, so it has to run before the palettes are checked.
        PaletteCheck(c_, worlds.rewards()).Run(*game);
        CheckTextFiles(*game);
        CheckOtherReferences(*game);
        if (c_.report.Clean()) CheckGameLoads();
        return std::move(c_.report);
    }

  private:
    // ---- cells ----

    void CheckCells() {
        CatalogueLoad load = LoadCellCatalogue(c_.Shown("cells.json"));
        if (!load.catalogue) {
            c_.Add(load.error);
            return;
        }
        c_.cells = std::move(load.catalogue);
    }

    // ---- languages ----

    void CheckLanguages(const json& game) {
        std::string listRel = c_.PathField(game, "game.json", "languages");
        if (listRel.empty()) return;
        const json* list = c_.Read(listRel);
        if (!list) return;
        if (!list->is_array() || list->empty()) {
            c_.Problem(listRel, "", "must be a non-empty list of language file names");
            return;
        }
        // Entries are relative to the list's own folder: with a list at lang/languages.json, the
        // entry en.json becomes lang/en.json.
        fs::path folder = fs::path(listRel).parent_path();
        for (size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            if (!entry.is_string()) {
                c_.Problem(listRel, IndexedField("entry", i), "must be a file name");
                continue;
            }
            CheckLanguage((folder / entry.get<std::string>()).string());
        }
    }

    void CheckLanguage(const std::string& rel) {
        LanguageFileLoad load = ReadLanguageFile(c_.Shown(rel));
        if (!load.ok) {
            c_.Add(load.error);
            KeepAbbreviationOf(rel);
            return;
        }
        // Counted before the duplicate test, so a file whose abbreviation is already taken still
        // counts as read, though its strings, font and icon are not looked at.
        ++c_.report.languages;
        const Language& language = load.file.language;
        if (std::find(c_.languages.begin(), c_.languages.end(), language.languageCode) !=
            c_.languages.end()) {
            c_.Problem(rel, "languageABR",
                       QuotedWord(language.languageCode) + " is used by another file");
            return;
        }
        c_.languages.push_back(language.languageCode);
        // ReadLanguageFile already refuses missing or non-string fields and an empty languageABR;
        // the other strings may still be empty, which is caught here.
        for (const LanguageStringField& field : LanguageStringFields())
            if ((language.*field.member).empty()) c_.Problem(rel, field.name, "is empty");
        fs::path folder = fs::path(c_.Shown(rel)).parent_path();
        // Resolves a path as the language loader does: an absolute one stays, a relative one
        // starts at the language file's folder, so ../fonts/a.ttf named in lang/en.json becomes
        // fonts/a.ttf under the checked folder.
        auto beside = [&](const std::string& path) {
            return fs::path(path).is_absolute() ? path
                                                : (folder / path).lexically_normal().string();
        };
        if (load.file.fontPath.empty())
            c_.Problem(rel, "fontAsset", "names no font (every language draws in its own font)");
        else
            c_.CheckFont(rel, "fontAsset", beside(load.file.fontPath));
        if (load.file.iconPath.empty()) {
            c_.Problem(rel, "languageIcon", "names no icon (the language selector shows it)");
        } else {
            std::string icon = beside(load.file.iconPath);
            if (!IsRegularFile(icon))
                c_.Problem(rel, "languageIcon", "no image at " + icon);
            else if (ImageLoad image = LoadPng(icon); !image.image)
                c_.Problem(rel, "languageIcon", image.error);
        }
    }

    // A language file with a problem still names its language, so texts translated into it are
    // not reported as well: one bad file is one line.
    void KeepAbbreviationOf(const std::string& rel) {
        // Reads the file again instead of using the failed load, because field reading stops at
        // the first problem and may not have got as far as languageABR. A file that does not
        // parse, or whose abbreviation is empty, clears everyLanguageKnown.
        JsonRead read = ReadJsonFile(c_.Shown(rel));
        const json* abr = read.json && read.json->is_object() && read.json->contains("languageABR")
                              ? &(*read.json)["languageABR"]
                              : nullptr;
        if (abr && abr->is_string() && !abr->get<std::string>().empty())
            c_.brokenLanguages.push_back(abr->get<std::string>());
        else
            c_.everyLanguageKnown = false;
    }

    // ---- sounds ----

    // The sounds list, when there is one: every clip of every sound must be there.
    void CheckSounds() {
        const std::string rel = "audio/sounds.json";
        // The sounds list is optional: without it c_.sounds stays unset, which is different from
        // the empty set an empty list leaves.
        if (!IsRegularFile(c_.Shown(rel))) return;
        const json* doc = c_.Read(rel);
        if (!doc) return;
        if (!doc->is_object()) {
            c_.Problem(rel, "", "must map each sound's name to {\"clips\", \"volume\"}");
            return;
        }
        c_.sounds.emplace();
        for (const auto& [name, sound] : doc->items()) {
            // Entered before the clips are checked, so a sound with faulty clips still has its
            // name in the set.
            c_.sounds->insert(name);
            // Stays null both for a sound that is not an object and for one without clips; the
            // message below says "is missing" only for the second.
            const json* clips =
                sound.is_object() && sound.contains("clips") ? &sound["clips"] : nullptr;
            if (!clips || !clips->is_array() || clips->empty()) {
                c_.Problem(rel, name + ".clips",
                           sound.is_object() && !clips ? "is missing"
                                                       : "must list at least one sound file");
                continue;
            }
            for (size_t i = 0; i < clips->size(); ++i) {
                if (!(*clips)[i].is_string())
                    c_.Problem(rel, IndexedField(name + ".clips", i), "must be a sound file path");
                else
                    c_.CheckSound(rel, IndexedField(name + ".clips", i),
                                  "audio/" + (*clips)[i].get<std::string>());
            }
        }
    }

    // ---- labels ----

    void CheckLabels(const json& game) {
        std::string rel = c_.PathField(game, "game.json", "colorLabels");
        if (rel.empty()) return;
        const json* doc = c_.Read(rel);
        if (!doc) return;
        const json* labels =
            doc->is_object() && doc->contains("labels") ? &(*doc)["labels"] : nullptr;
        if (!labels || !labels->is_array()) {
            c_.Problem(rel, "labels",
                       doc->is_object() && !labels ? "is missing"
                                                   : "must be a list of {\"name\", \"about\"}");
            return;
        }
        for (size_t i = 0; i < labels->size(); ++i) {
            const json& label = (*labels)[i];
            // The order of these tests matters: reading a key that a const JSON object lacks is
            // undefined, and get<std::string> throws on a value of another type.
            if (!label.is_object() || !label.contains("name") || !label["name"].is_string() ||
                label["name"].get<std::string>().empty()) {
                c_.Problem(
                    rel, IndexedField("labels", i) + ".name",
                    label.is_object() && !label.contains("name") ? "is missing" : "must be a name");
                continue;
            }
            std::string name = label["name"];
            if (std::find(c_.labels.begin(), c_.labels.end(), name) != c_.labels.end())
                c_.Problem(rel, IndexedField("labels", i) + ".name",
                           QuotedWord(name) + " is listed twice");
            else
                c_.labels.push_back(name);
        }
    }

    // ---- localised text files and other references ----

    void CheckTextFiles(const json& game) {
        // A set, so a file found in the folder and also named by game.json under the same path is
        // checked once.
        std::set<std::string> texts;
        std::error_code ec;
        // With the error code passed, a missing texts folder gives an empty loop instead of an
        // exception.
        for (const auto& entry : fs::directory_iterator(fs::path(c_.directory()) / "texts", ec))
            if (entry.path().extension() == ".json")
                texts.insert((fs::path("texts") / entry.path().filename()).string());
        // Looks at top-level strings only. A file that does not exist is reported by Exists and
        // kept out of the set, so the loop below does not try to open it.
        for (const auto& [key, value] : game.items())
            if (value.is_string() && value.get<std::string>().starts_with("texts/"))
                if (c_.Exists("game.json", key, value.get<std::string>(), "text file"))
                    texts.insert(value.get<std::string>());
        for (const std::string& rel : texts)
            if (const json* doc = c_.Read(rel)) c_.CheckText(*doc, rel, "");
    }

    // Fields of game.json this check does not know: every path they name must exist.
    void CheckOtherReferences(const json& game) {
        static const std::set<std::string> known = {"languages", "colorLabels", "palettes",
                                                    "worlds", "comment"};
        for (const auto& [key, value] : game.items()) {
            if (known.count(key)) continue;
            CheckReferencesIn(value, key);
        }
    }

    // Walks nested values and builds the field name on the way down: the string in {"menu":
    // {"icons": ["a.png"]}} is reported as menu.icons[0]. Numbers, booleans and null name no file
    // and are passed over.
    void CheckReferencesIn(const json& value, const std::string& field) {
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i)
                CheckReferencesIn(value[i], IndexedField(field, i));
        } else if (value.is_object()) {
            for (const auto& [key, v] : value.items()) CheckReferencesIn(v, field + "." + key);
        } else if (value.is_string()) {
            std::string path = value.get<std::string>();
            std::string ext = fs::path(path).extension().string();
            // Web addresses are not files in the folder, and a top-level texts/ path has already
            // been looked up by CheckTextFiles.
            if (path.find("://") != std::string::npos || path.starts_with("texts/")) return;
            // The extension picks the check and is compared with exact case; a string with none of
            // these extensions is passed over.
            if (ext == ".png") c_.CheckImage("game.json", field, path);
            if (ext == ".ogg" || ext == ".wav") c_.CheckSound("game.json", field, path);
            if (ext == ".json") c_.Exists("game.json", field, path, "file");
            if (ext == ".ttf" || ext == ".otf") c_.CheckFont("game.json", field, c_.Shown(path));
        }
    }

    // ---- the game's own loaders ----

    // Content this check finds clean must also load the way the game loads it (which also reads
    // the files the code names: the restart icon, the menu's texts and pictures); a refusal here
    // means the check and a loader disagree about a rule, and is reported as the loader words it.
    void CheckGameLoads() {
        // Declared first and so destroyed last, after the loaded content that was built with it.
        engine::Engine engine;
        BoardContentLoad board = LoadBoardContent(engine, c_.directory());
        // Progress and menu are loaded with the board's languages, so without a board neither can
        // be tried. A progress refusal, by contrast, does not keep the menu from being loaded.
        if (!board.content) {
            c_.Add(board.error);
            return;
        }
        BoardKit& kit = *board.content->kit;
        ProgressContentLoad progress = LoadProgressContent(
            engine, c_.directory(), *board.content->languages, kit.currentLanguage.get(), nullptr,
            kit.numberOfSteps.get(), &board.content->catalogue);
        if (!progress.kit) c_.Add(progress.error);
        MenuContentLoad menu = LoadMenuContent(engine, c_.directory(), *board.content->languages);
        if (!menu.content) {
            c_.Add(menu.error);
            return;
        }
        // The loaders read only the headers of these pictures; the game decodes them when a
        // screen first shows them, and the check decodes them now. (World pictures and language
        // icons are decoded by the checks of the files that name them.)
        const MenuContent& m = *menu.content;
        // Must exist before the pictures are decoded: nothing EnsureLoaded may return is looked at
        // here, so failures are picked up from the warnings logged during the capture.
        engine::LogCapture log;
        for (engine::Sprite* picture : {kit.restartIcon.get(), m.lock.get(), m.palette.get(),
                                        m.splashLogo.get(), m.splashPawns.get()})
            if (picture) picture->EnsureLoaded();
        for (const std::string& warning : log.Texts(engine::LogLevel::Warning)) c_.Add(warning);
    }

    CheckContext c_;
};

}  // namespace

// Each call builds a fresh Checker, so nothing learnt about one folder carries over to the next.
ContentReport CheckContent(const std::string& directory) {
    return Checker(directory).Run();
}

}  // namespace tandem
