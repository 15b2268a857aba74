/*
 * Builds the game's labels, palettes, worlds and levels as engine assets from game.json and the
 * files it names. LoadProgressContent creates the kit and drives one Loader through labels,
 * palettes and worlds in that order, because palettes look up labels and worlds look up palettes.
 * A content error is thrown as ContentError and ends the load, while board problems of single
 * levels are collected when a cell catalogue is given. The kit is handed out only if neither kind
 * of problem occurred; otherwise the result carries the messages, one per line.
 */
#include "content/progress_content.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "board/level.hpp"
#include "colors/color_label.hpp"
#include "colors/color_palette.hpp"
#include "content/ground_looks.hpp"
#include "content/json_file.hpp"
#include "content/level_board.hpp"
#include "content/level_file.hpp"
#include "content/picture_sprite.hpp"
#include "content/text_loader.hpp"
#include "core/data_assets_list.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"
#include "engine/render/material.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/store_keys.hpp"
#include "progress/user_settings.hpp"

namespace tandem {
namespace {

using nlohmann::json;

// A content problem: thrown inside this file only, caught once by the loader.
struct ContentError {
    std::string text;
};

// Builds "file: field: problem", dropping the middle part when `field` is empty: "w.json",
// "levels" and "is missing" give "w.json: levels: is missing". As it never returns, callers can
// use the value they tested straight after the check.
[[noreturn]] void Fail(const std::string& file, const std::string& field,
                       const std::string& problem) {
    throw ContentError{engine::PrintableText(
        file + ": " + (field.empty() ? "" : field + ": ") + problem, SIZE_MAX)};
}

json ReadJson(const std::string& path) {
    JsonRead read = ReadJsonFile(path);
    // The reader's error is thrown as it stands, without a file name added here.
    if (!read.json) throw ContentError{read.error};
    // Lookups by key in an array or a plain value find nothing, so without this test a wrong root
    // would be reported as a missing field.
    if (!read.json->is_object()) Fail(path, "", "is not a JSON object");
    return std::move(*read.json);
}

// Each reader looks up `key` in `doc`; `at` is the object's own place in the file ("levels[2].")
// so that errors name the whole field.
const json& Field(const json& doc, const std::string& file, const std::string& key,
                  const std::string& at = "") {
    auto it = doc.find(key);
    if (it == doc.end()) Fail(file, at + key, "is missing");
    // The reference points into `doc`, so the caller must keep the document alive while using it.
    // A null value counts as present here and is left to the caller's type check.
    return *it;
}

std::string String(const json& doc, const std::string& file, const std::string& key,
                   const std::string& at = "") {
    const json& v = Field(doc, file, key, at);
    // The type is tested before get, which throws the JSON library's own exception on a mismatch;
    // the loader catches only ContentError, so that one would escape it.
    if (!v.is_string() || v.get<std::string>().empty())
        Fail(file, at + key, "must be a non-empty string");
    return v.get<std::string>();
}

// A string, or "" for null or an absent field.
std::string OptionalString(const json& doc, const std::string& file, const std::string& key) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return "";
    // An empty string in the file is refused, so a returned "" can only mean that the field is
    // absent or null.
    if (!it->is_string() || it->get<std::string>().empty())
        Fail(file, key, "must be a non-empty string or null");
    return it->get<std::string>();
}

// An address that may be left empty: absent, null or "" all mean none.
std::string LinkAddress(const json& links, const std::string& file, const std::string& key) {
    auto it = links.find(key);
    if (it == links.end() || it->is_null()) return "";
    if (!it->is_string()) Fail(file, "links." + key, "must be a string (empty for no link)");
    return it->get<std::string>();
}

GameLinks ReadLinks(const json& game, const std::string& file) {
    auto it = game.find("links");
    // No links at all is valid and leaves each address empty.
    if (it == game.end() || it->is_null()) return {};
    if (!it->is_object()) Fail(file, "links", "must be an object of addresses");
    return {LinkAddress(*it, file, "moreGames"), LinkAddress(*it, file, "maker"),
            LinkAddress(*it, file, "artist")};
}

bool Bool(const json& doc, const std::string& file, const std::string& key, bool fallback,
          const std::string& at = "") {
    auto it = doc.find(key);
    // Only an absent key takes the fallback; an explicit null fails the type test below.
    if (it == doc.end()) return fallback;
    if (!it->is_boolean()) Fail(file, at + key, "must be true or false");
    return it->get<bool>();
}

// `min` is the caller's lower bound, the upper one is fixed. The fallback is returned without a
// range check, so a caller may pass one below `min`, as World does for optimumNumOfSteps after
// making sure the key exists.
int Int(const json& doc, const std::string& file, const std::string& key, int fallback, int min,
        const std::string& at = "") {
    auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    if (!it->is_number_integer()) Fail(file, at + key, "must be a whole number");
    // Read wide first so that a huge number fails the range test instead of being cut to fit an
    // int: 4294967297 would otherwise turn into 1.
    long long v = it->get<long long>();
    if (v < min || v > 1000000)
        Fail(file, at + key, "must be between " + std::to_string(min) + " and 1000000");
    return static_cast<int>(v);
}

engine::Color HexColor(const json& v, const std::string& file, const std::string& field) {
    // A value that is not a string becomes "" and fails the same test as a badly written colour.
    std::string s = v.is_string() ? v.get<std::string>() : "";
    // Each character is checked before std::stoi sees it, since stoi throws on text that is no
    // number and accepts signs and leading spaces.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) Fail(file, field, "must be a colour written #RRGGBB or #RRGGBBAA");
    auto byte = [&](size_t at) {
        return static_cast<uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16));
    };
    // Without the last two digits alpha is 255, fully opaque.
    return engine::Color::FromBytes(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
}

// Normalising makes different spellings of one path equal, "worlds/../worlds/a.json" and
// "worlds/a.json" for instance; World relies on this to notice a file used twice. The disk is not
// touched.
std::string PathIn(const std::string& dir, const std::string& relative) {
    return (std::filesystem::path(dir) / relative).lexically_normal().string();
}

// State shared by the steps of one load. It holds references to the caller's engine, languages and
// kit, so it must not outlive the call that made it.
struct Loader {
    engine::Engine& engine;
    std::string dir;
    LanguageList& languages;
    ProgressKit& kit;
    // Keys of the worlds read so far, bonus worlds included, so a clash is found between any two
    // of them.
    std::set<std::string> keyNames;
    // Normalised paths of the world files already taken, also across bonus worlds.
    std::set<std::string> worldFiles;
    // Numbers the text assets so that the same field in many files still gets distinct names, such
    // as "text_3_worldTitle".
    int textCount = 0;
    // With a catalogue, problems of single levels go to `levelProblems` and the load goes on.
    const CellCatalogue* cells = nullptr;
    // Belongs to the caller and collects one line per faulty level; CheckBoard does nothing unless
    // both this and `cells` are set.
    std::vector<std::string>* levelProblems = nullptr;

    engine::Assets& assets() { return engine.assets(); }

    // Why `key` cannot be a world's key name (it would read or overwrite other saved values), or
    // "" when it can: a fixed key of the store, another world's key, or one of the keys another
    // world's progress is kept under (its key followed by digits or "Current"), either way round.
    std::string KeyClash(const std::string& key) const {
        if (store_keys::IsReserved(key)) return "is a key of the saved options";
        for (const std::string& other : keyNames) {
            if (other == key) return "is used by another world";
            // With "Ice" already read, "Ice2" is refused because it could be one of Ice's own
            // saved values; testing both orders gives the same answer when "Ice2" comes first.
            if (store_keys::IsKeyOfWorld(key, other) || store_keys::IsKeyOfWorld(other, key))
                return "and \"" + other + "\" would share saved values";
        }
        return "";
    }

    LocalizedTextObject& Text(const json& doc, const std::string& file, const std::string& field,
                              const std::string& at = "") {
        // The prefix passed along names the file and the full field, so a problem inside the text
        // object can be traced to its place.
        TextLoad t = ParseLocalizedText(
            assets(), Field(doc, file, field, at), engine::PrintablePath(file) + ": " + at + field,
            "text_" + std::to_string(++textCount) + "_" + field, languages);
        if (!t.text) throw ContentError{t.error};
        return *t.text;
    }

    void Labels(const std::string& file) {
        json doc = ReadJson(file);
        const json& list = Field(doc, file, "labels");
        if (!list.is_array() || list.empty()) Fail(file, "labels", "must be a non-empty list");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = "labels[" + std::to_string(i) + "]";
            if (!list[i].is_object()) Fail(file, where, "must be an object");
            std::string name = String(list[i], file, "name", where + ".");
            // Tested before the assignment below, which would silently replace the earlier label
            // of that name.
            if (kit.labels.count(name))
                Fail(file, where + ".name", "\"" + name + "\" is listed twice");
            kit.labels[name] = &assets().Create<ColorLabel>("label_" + name);
        }
    }

    void Palettes(const std::string& file) {
        json doc = ReadJson(file);
        const json& list = Field(doc, file, "palettes");
        if (!list.is_array() || list.empty()) Fail(file, "palettes", "must be a non-empty list");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = "palettes[" + std::to_string(i) + "]";
            const json& p = list[i];
            if (!p.is_object()) Fail(file, where, "must be an object");
            std::string name = String(p, file, "name", where + ".");
            // Palettes are stored under their bare name, because Reward and the "Original" check
            // find them by it. They therefore share one name space with the other assets: with a
            // label "ground" loaded, a palette called "label_ground" is refused.
            if (assets().Find(name))
                Fail(file, where + ".name",
                     "\"" + name + "\" is taken by another palette or asset");
            auto& palette = assets().Create<ColorPalette>(name);
            palette.paletteName = &Text(p, file, "paletteName", where + ".");
            palette.description = &Text(p, file, "Description", where + ".");
            // Without this block the palette keeps the defaults of PaletteWorldObject. With it,
            // each field left out takes the fallback given here.
            if (auto d = p.find("paletteData"); d != p.end()) {
                std::string at = where + ".paletteData";
                if (!d->is_object()) Fail(file, at, "must be an object");
                PaletteWorldObject& data = palette.paletteData;
                data.forPerfectScore = Bool(*d, file, "forPerfectScore", false, at + ".");
                data.onSpecialDate = Bool(*d, file, "onSpecialDate", false, at + ".");
                // The day starts at 1, while the range may be 0.
                data.specialDayNumber = Int(*d, file, "specialDayNumber", 45, 1, at + ".");
                data.specialDayRange = Int(*d, file, "specialDayRange", 0, 0, at + ".");
                data.year = Int(*d, file, "year", 2022, 0, at + ".");
            }
            const json& colors = Field(p, file, "colors", where + ".");
            if (!colors.is_object())
                Fail(file, where + ".colors", "must be an object of label to colour");
            // This loop refuses colours for unknown labels and the next one refuses labels without
            // a colour, so a loaded palette covers exactly the label list.
            for (auto it = colors.begin(); it != colors.end(); ++it) {
                ColorLabel* label = kit.Label(it.key());
                if (!label)
                    Fail(file, where + ".colors." + it.key(), "names no label of the label list");
                palette.colors.push_back(
                    {it.key(), label, HexColor(*it, file, where + ".colors." + it.key())});
            }
            for (const auto& [labelName, label] : kit.labels)
                if (!colors.contains(labelName))
                    Fail(file, where + ".colors",
                         "gives no colour for label \"" + labelName + "\"");
            kit.allColors->allColors.push_back(&palette);
        }
        // Checked after the loop so that "Original" may stand anywhere in the list.
        if (!assets().Find<ColorPalette>("Original"))
            Fail(file, "palettes", "has no palette named \"Original\"");
    }

    // Finds the palette a world gives, or null when the field is not set. Palettes must have run
    // before. It also links the palette back to the world, and a later reward of the same palette
    // replaces that link.
    ColorPalette* Reward(const json& doc, const std::string& file, const std::string& field,
                         LevelsList& world) {
        std::string name = OptionalString(doc, file, field);
        if (name.empty()) return nullptr;
        auto* palette = assets().Find<ColorPalette>(name);
        if (!palette) Fail(file, field, "names no palette (\"" + name + "\")");
        // Refused because such a palette is tied to its date, not to a world's progress.
        if (palette->paletteData.onSpecialDate)
            Fail(file, field, "\"" + name + "\" is a special-date palette");
        palette->paletteData.associatedWorld = &world;
        return palette;
    }

    engine::Sprite* Picture(const std::string& file, const std::string& field,
                            const std::string& path) {
        // Only the header is read here: the pictures of the worlds are decoded when a screen
        // first shows them, not at start-up.
        PictureSpriteLoad picture =
            CreatePictureSprite(assets(), "sprite_" + path, PathIn(dir, path));
        if (!picture.sprite) Fail(file, field, picture.error);
        return picture.sprite;
    }

    engine::Material* Sky(const json& doc, const std::string& file, const std::string& key) {
        auto it = doc.find("worldSkybox");
        if (it == doc.end() || it->is_null()) return nullptr;
        if (!it->is_object()) Fail(file, "worldSkybox", "must be an object of sky colours or null");
        auto& sky =
            assets().Create<engine::Material>("material_sky_" + key, engine::shaders::kSkybox);
        for (std::string_view name :
             {engine::kSkyTint, engine::kHorizonColor, engine::kGroundColor}) {
            auto c = it->find(std::string(name));
            if (c == it->end()) {
                // The horizon is the one colour that may be left out; the material then keeps what
                // it had for it. The other two are required.
                if (name == engine::kHorizonColor) continue;
                Fail(file, "worldSkybox." + std::string(name), "is missing");
            }
            sky.SetColor(name, HexColor(*c, file, "worldSkybox." + std::string(name)));
        }
        return &sky;
    }

    // A level as the board will read it: its two pawns bonded, its two goals.
    void CheckBoard(const RgbaImage& image, const std::string& file, const std::string& field,
                    const std::string& path) {
        if (!cells || !levelProblems) return;
        BoardLoad board = DecodeLevelBoard(image, *cells, path);
        // The two sources exclude each other: a decoded board is searched for missing goals, and a
        // failed decode reports its own error, which is used without the path prefix.
        std::string problem = board.board ? MissingGoals(*board.board) : "";
        if (!problem.empty()) problem = engine::PrintablePath(path) + ": " + problem;
        if (!board.board) problem = board.error;
        if (!problem.empty())
            levelProblems->push_back(engine::PrintablePath(file) + ": " + field + ": " + problem);
    }

    // Reads one world file and, through a single nested call, its bonus world. `bonus` tells how
    // the file was reached, and the file's own flag must agree with it.
    LevelsList& World(const std::string& relative, bool bonus) {
        std::string file = PathIn(dir, relative);
        // Recorded before anything is read, so a world that names itself as its bonus world stops
        // here.
        if (!worldFiles.insert(file).second) Fail(file, "", "is used as a world twice");
        json doc = ReadJson(file);
        auto& title = Text(doc, file, "worldTitle");
        // The title's fallback text doubles as the world's key: it names the world, sky and level
        // assets and is checked against the saved values' keys. Editing that text is therefore
        // more than a change of wording.
        std::string key = title.fallbackText;
        if (key.empty())
            Fail(file, "worldTitle.fallbackText", "must not be empty: it is the world's key name");
        // Must come before the insert below, or the key would clash with itself.
        if (std::string clash = KeyClash(key); !clash.empty())
            Fail(file, "worldTitle.fallbackText", "key name \"" + key + "\" " + clash);
        keyNames.insert(key);
        auto& world = assets().Create<LevelsList>("world_" + key);
        world.worldTitle = &title;
        world.SetWorldNumber(Int(doc, file, "worldNumber", 0, 0));
        world.bonusWorld = Bool(doc, file, "bonusWorld", false);
        if (world.bonusWorld != bonus)
            Fail(file, "bonusWorld",
                 bonus ? "must be true in a file named by bonusLevels"
                       : "must be false in a world of the world list");
        if (std::string picture = OptionalString(doc, file, "worldImage"); !picture.empty())
            world.worldImage = Picture(file, "worldImage", picture);
        world.ground = OptionalString(doc, file, "ground");
        if (!IsGroundStyle(world.ground))
            Fail(file, "ground", "must be \"grass\", \"ice\" or \"stone\"");
        world.worldSkybox = Sky(doc, file, key);
        world.worldSoundtrackName = OptionalString(doc, file, "worldSoundtrack");
        if (!world.worldSoundtrackName.empty()) {
            // The JSON gives a bare track name: "forest" is looked up as audio/music/forest.ogg.
            std::string music = PathIn(dir, "audio/music/" + world.worldSoundtrackName + ".ogg");
            // Music is not needed to play: a missing track is reported, and the world keeps
            // whatever music was playing.
            if (!std::filesystem::exists(music)) {
                engine::Log::Warning(file + ": worldSoundtrack: " + music +
                                     " does not exist; the world plays without its own music");
                world.worldSoundtrackName.clear();
            }
        }
        // The rewards need the world asset to exist already, since each palette found stores a
        // pointer to it.
        world.freeColorReward = Reward(doc, file, "freeColorReward", world);
        world.completionColorReward = Reward(doc, file, "completionColorReward", world);
        world.perfectScoreColorReward = Reward(doc, file, "perfectScoreColorReward", world);

        const json& levels = Field(doc, file, "levels");
        if (!levels.is_array() || levels.empty()) Fail(file, "levels", "must be a non-empty list");
        for (size_t i = 0; i < levels.size(); ++i) {
            std::string where = "levels[" + std::to_string(i) + "]";
            const json& l = levels[i];
            if (!l.is_object()) Fail(file, where, "must be an object");
            std::string map = String(l, file, "levelMap", where + ".");
            ImageLoad image = LoadLevelPng(PathIn(dir, map));
            // An unreadable picture ends the whole load, unlike the board problems that CheckBoard
            // gathers on the next line.
            if (!image.image) Fail(file, where + ".levelMap", image.error);
            CheckBoard(*image.image, file, where + ".levelMap", PathIn(dir, map));
            // Int would answer an absent key with its fallback of 0 without complaint, so presence
            // is tested separately.
            if (!l.contains("optimumNumOfSteps"))
                Fail(file, where + ".optimumNumOfSteps", "is missing");
            // Asset names count from 1 and error messages from 0: "levels[0]" of the world "Ice"
            // becomes "level_Ice_1".
            auto& level = assets().Create<Level>("level_" + key + "_" + std::to_string(i + 1));
            level.levelMap =
                LevelImage(image.image->width, image.image->height, image.image->pixels);
            level.optimumNumOfSteps = Int(l, file, "optimumNumOfSteps", 0, 1, where + ".");
            world.AddLevel(level);
        }
        // Done after the levels because their number decides whether a bonus world is allowed.
        if (std::string bonusFile = OptionalString(doc, file, "bonusLevels"); !bonusFile.empty()) {
            // Keeps the nesting at one level, so the recursion below cannot go deeper.
            if (bonus) Fail(file, "bonusLevels", "a bonus world has no bonus world of its own");
            if (world.GetNumberOfLevels() < 8)
                Fail(file, "levels", "a world with a bonus world needs at least 8 levels");
            world.bonusLevels = &World(bonusFile, true);
        }
        return world;
    }
};

}  // namespace

// The single place where ContentError is caught; callers see the outcome in the returned struct,
// not as an exception.
ProgressContentLoad LoadProgressContent(engine::Engine& engine, const std::string& contentDir,
                                        LanguageList& languages, AssetHolder* currentLanguage,
                                        GameEvent* localizeLanguage, IntValue* stepCount,
                                        const CellCatalogue* cells) {
    const std::string gameFile = PathIn(contentDir, "game.json");
    ProgressContentLoad out;
    std::vector<std::string> problems;
    try {
        // Read before the kit is created, so an unreadable game.json leaves no kit behind.
        json game = ReadJson(gameFile);
        ProgressKit& kit =
            CreateProgressKit(engine, &languages, currentLanguage, localizeLanguage, stepCount);
        Loader loader{engine, contentDir, languages, kit, {}, {}, 0};
        // Without a catalogue this stays null and the levels' boards are not checked, though their
        // pictures are still loaded.
        loader.cells = cells;
        loader.levelProblems = &problems;
        loader.Labels(PathIn(contentDir, String(game, gameFile, "colorLabels")));
        loader.Palettes(PathIn(contentDir, String(game, gameFile, "palettes")));
        const json& worlds = Field(game, gameFile, "worlds");
        if (!worlds.is_array() || worlds.empty())
            Fail(gameFile, "worlds", "must be a non-empty list of world files");
        for (size_t i = 0; i < worlds.size(); ++i) {
            if (!worlds[i].is_string())
                Fail(gameFile, "worlds[" + std::to_string(i) + "]", "must be a path");
            // Only the worlds named in game.json enter this list; a bonus world is reached through
            // its parent's bonusLevels.
            kit.worlds->assetsList.push_back(
                engine::Ref<engine::Asset>(&loader.World(worlds[i].get<std::string>(), false)));
        }
        TextLoad won = LoadLocalizedText(
            engine.assets(), PathIn(contentDir, String(game, gameFile, "wonNewColorText")),
            "text_won_new_color", languages);
        if (!won.text) throw ContentError{won.error};
        kit.userSettings->localizedWonNewColor = won.text;
        // This text has a fixed place in the content folder, unlike the one above, whose path
        // game.json gives.
        TextLoad totals =
            LoadLocalizedText(engine.assets(), PathIn(contentDir, "texts/game_totals.json"),
                              "text_game_totals", languages);
        if (!totals.text) throw ContentError{totals.error};
        kit.userSettings->localizedGameTotals = totals.text;
        out.timeServiceUrl = OptionalString(game, gameFile, "timeServiceUrl");
        out.links = ReadLinks(game, gameFile);
        // Board problems do not throw, so the load can get this far with some collected; the kit
        // is then held back.
        if (problems.empty()) out.kit = &kit;
    } catch (const ContentError& e) {
        // Added after any board problems gathered before the throw, so those are reported too.
        problems.push_back(e.text);
    }
    for (const std::string& line : problems) out.error += (out.error.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace tandem
