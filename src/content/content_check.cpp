#include "content/content_check.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "board/level_solver.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/cell_catalogue.hpp"
#include "content/json_file.hpp"
#include "content/language_loader.hpp"
#include "content/level_board.hpp"
#include "content/level_file.hpp"
#include "content/level_generator.hpp"
#include "content/menu_content.hpp"
#include "content/palette_contrast.hpp"
#include "content/progress_content.hpp"
#include "engine/audio/clip_decoder.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Key names the store uses for its own values; a world's key name must not be one of them.
const std::set<std::string> kFixedKeys = {"Input",       "Music",         "SFX",
                                          "BoxPosition", "FarthestWorld", "RecentWorld",
                                          "bonusWorld",  "Lang",          "CurrentLevel"};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Index(const std::string& field, size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// The first bytes of a file, or "" when it cannot be read.
std::string Head(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

class Checker {
  public:
    explicit Checker(std::string directory) : dir_(std::move(directory)) {}

    ContentReport Run() {
        CheckCells();
        const json* game = Read("game.json");
        if (!game) return std::move(report_);
        if (!game->is_object()) {
            Problem("game.json", "", "must hold one JSON object");
            return std::move(report_);
        }
        CheckLanguages(*game);
        CheckSounds();
        CheckLabels(*game);
        CheckWorlds(*game);
        CheckPalettes(*game);
        CheckTextFiles(*game);
        CheckOtherReferences(*game);
        if (report_.Clean()) CheckGameLoads();
        return std::move(report_);
    }

  private:
    // ---- reporting and reading ----

    void Problem(const std::string& file, const std::string& field, const std::string& what) {
        std::string line = Shown(file) + ": ";
        if (!field.empty()) line += field + ": ";
        report_.problems.push_back(line + what);
    }

    // A content path as problem lines show it: under the checked folder.
    std::string Shown(const std::string& rel) const {
        return fs::path(rel).is_absolute() ? rel : (fs::path(dir_) / rel).string();
    }

    std::string Full(const std::string& rel) const { return Shown(rel); }

    // Reads a JSON file once; a file that cannot be read or parsed is reported once. The
    // document stays here (null when the file was refused), so no caller copies it.
    const json* Read(const std::string& rel) {
        if (auto it = parsed_.find(rel); it != parsed_.end())
            return it->second ? &*it->second : nullptr;
        JsonRead read = ReadJsonFile(Full(rel));
        if (!read.json) report_.problems.push_back(read.error);
        std::optional<json>& kept = parsed_[rel];
        kept = std::move(read.json);
        return kept ? &*kept : nullptr;
    }

    // A field that must be a path string; reports and returns "" otherwise.
    std::string PathField(const json& doc, const std::string& file, const std::string& field) {
        auto it = doc.find(field);
        if (it == doc.end()) {
            Problem(file, field, "is missing");
            return "";
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            Problem(file, field, "must be a file path");
            return "";
        }
        return it->get<std::string>();
    }

    // Whether a referenced file exists, reporting it when not.
    bool Exists(const std::string& file, const std::string& field, const std::string& rel,
                const char* kind) {
        if (IsRegularFile(Full(rel))) return true;
        Problem(file, field, std::string("no ") + kind + " at " + Shown(rel));
        return false;
    }

    void CheckImage(const std::string& file, const std::string& field, const std::string& rel) {
        if (!Exists(file, field, rel, "image")) return;
        ImageLoad load = LoadPng(Full(rel));
        if (!load.image) Problem(file, field, load.error);
    }

    void CheckSound(const std::string& file, const std::string& field, const std::string& rel) {
        if (!Exists(file, field, rel, "sound")) return;
        if (!decoded_.insert(rel).second) return;  // each clip is decoded once
        std::ifstream in(Full(rel), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        engine::DecodedSound sound;
        std::string why;
        if (!engine::DecodeSound(bytes.data(), bytes.size(), sound, why))
            Problem(file, field, Shown(rel) + " cannot be decoded (" + why + ")");
    }

    void CheckFont(const std::string& file, const std::string& field, const std::string& path) {
        if (!IsRegularFile(path)) {
            Problem(file, field, "no font at " + path);
            return;
        }
        std::string head = Head(path, 4);
        if (head != std::string("\0\1\0\0", 4) && head != "OTTO" && head != "true")
            Problem(file, field, path + " is not a TrueType or OpenType font");
    }

    // A localised text: a non-empty fallback and a non-empty translation for every language,
    // none for a language the game does not have.
    void CheckText(const json& text, const std::string& file, const std::string& field) {
        auto where = [&](const std::string& sub) {
            return field.empty() ? sub : field + "." + sub;
        };
        if (!text.is_object()) {
            Problem(file, field, "must be a localised text {\"fallbackText\", \"translations\"}");
            return;
        }
        auto fallback = text.find("fallbackText");
        if (fallback == text.end() || !fallback->is_string() ||
            fallback->get<std::string>().empty())
            Problem(file, where("fallbackText"), "must be a text that is not empty");
        auto translations = text.find("translations");
        if (translations == text.end() || !translations->is_object()) {
            Problem(file, where("translations"), "must map each language to its text");
            return;
        }
        std::vector<std::string> missing;
        for (const std::string& abr : languages_) {
            auto t = translations->find(abr);
            if (t == translations->end() || !t->is_string() || t->get<std::string>().empty())
                missing.push_back(abr);
        }
        if (!missing.empty()) {
            std::string list;
            for (const std::string& abr : missing) list += (list.empty() ? "" : ", ") + abr;
            Problem(file, where("translations"), "no text for " + list);
        }
        for (const auto& [abr, value] : translations->items())
            if (std::find(languages_.begin(), languages_.end(), abr) == languages_.end())
                Problem(file, where("translations." + abr), "names no language of the list");
        if (fallback == text.end() || !fallback->is_string()) return;
        // A placeholder such as {steps} is filled in by the game: every translation keeps it.
        for (const std::string& slot : Placeholders(fallback->get<std::string>()))
            for (const auto& [abr, value] : translations->items())
                if (value.is_string() && value.get<std::string>().find(slot) == std::string::npos)
                    Problem(file, where("translations." + abr), "lacks the placeholder " + slot);
    }

    // The {name} placeholders of a text, in order.
    static std::vector<std::string> Placeholders(const std::string& text) {
        std::vector<std::string> slots;
        for (size_t open = text.find('{'); open != std::string::npos;
             open = text.find('{', open + 1)) {
            size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            slots.push_back(text.substr(open, close - open + 1));
        }
        return slots;
    }

    // ---- cells ----

    void CheckCells() {
        CatalogueLoad load = LoadCellCatalogue(Full("cells.json"));
        if (!load.catalogue) {
            report_.problems.push_back(load.error);
            return;
        }
        cells_ = std::move(load.catalogue);
    }

    // ---- languages ----

    void CheckLanguages(const json& game) {
        std::string listRel = PathField(game, "game.json", "languages");
        if (listRel.empty()) return;
        const json* list = Read(listRel);
        if (!list) return;
        if (!list->is_array() || list->empty()) {
            Problem(listRel, "", "must be a non-empty list of language file names");
            return;
        }
        fs::path folder = fs::path(listRel).parent_path();
        for (size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            if (!entry.is_string()) {
                Problem(listRel, Index("entry", i), "must be a file name");
                continue;
            }
            CheckLanguage((folder / entry.get<std::string>()).string());
        }
    }

    void CheckLanguage(const std::string& rel) {
        LanguageFileLoad load = ReadLanguageFile(Full(rel));
        if (!load.ok) {
            report_.problems.push_back(load.error);
            return;
        }
        ++report_.languages;
        const Language& language = load.file.language;
        if (std::find(languages_.begin(), languages_.end(), language.languageCode) !=
            languages_.end()) {
            Problem(rel, "languageABR", Quoted(language.languageCode) + " is used by another file");
            return;
        }
        languages_.push_back(language.languageCode);
        for (const LanguageStringField& field : LanguageStringFields())
            if ((language.*field.member).empty()) Problem(rel, field.name, "is empty");
        fs::path folder = fs::path(Full(rel)).parent_path();
        auto beside = [&](const std::string& path) {
            return fs::path(path).is_absolute() ? path
                                                : (folder / path).lexically_normal().string();
        };
        if (load.file.fontPath.empty())
            Problem(rel, "fontAsset", "names no font (every language draws in its own font)");
        else
            CheckFont(rel, "fontAsset", beside(load.file.fontPath));
        if (load.file.iconPath.empty()) {
            Problem(rel, "languageIcon", "names no icon (the language selector shows it)");
        } else {
            std::string icon = beside(load.file.iconPath);
            if (!IsRegularFile(icon))
                Problem(rel, "languageIcon", "no image at " + icon);
            else if (ImageLoad image = LoadPng(icon); !image.image)
                Problem(rel, "languageIcon", image.error);
        }
    }

    // ---- sounds ----

    // The sounds list, when there is one: every clip of every sound must be there.
    void CheckSounds() {
        const std::string rel = "audio/sounds.json";
        if (!IsRegularFile(Full(rel))) return;
        const json* doc = Read(rel);
        if (!doc) return;
        if (!doc->is_object()) {
            Problem(rel, "", "must map each sound's name to {\"clips\", \"volume\"}");
            return;
        }
        sounds_.emplace();
        for (const auto& [name, sound] : doc->items()) {
            sounds_->insert(name);
            const json* clips =
                sound.is_object() && sound.contains("clips") ? &sound["clips"] : nullptr;
            if (!clips || !clips->is_array() || clips->empty()) {
                Problem(rel, name + ".clips", "must list at least one sound file");
                continue;
            }
            for (size_t i = 0; i < clips->size(); ++i) {
                if (!(*clips)[i].is_string())
                    Problem(rel, Index(name + ".clips", i), "must be a sound file path");
                else
                    CheckSound(rel, Index(name + ".clips", i),
                               "audio/" + (*clips)[i].get<std::string>());
            }
        }
    }

    // A world's music: a sound of the sounds list, or without one, the file audio/music/NAME.ogg.
    void CheckMusic(const std::string& world, const std::string& name) {
        if (!sounds_) {
            CheckSound(world, "worldSoundtrack", "audio/music/" + name + ".ogg");
            return;
        }
        if (!sounds_->count(name))
            Problem(world, "worldSoundtrack",
                    Quoted(name) + " is no sound of " + Shown("audio/sounds.json"));
    }

    // ---- labels ----

    void CheckLabels(const json& game) {
        std::string rel = PathField(game, "game.json", "colorLabels");
        if (rel.empty()) return;
        const json* doc = Read(rel);
        if (!doc) return;
        const json* labels =
            doc->is_object() && doc->contains("labels") ? &(*doc)["labels"] : nullptr;
        if (!labels || !labels->is_array()) {
            Problem(rel, "labels", "must be a list of {\"name\", \"about\"}");
            return;
        }
        for (size_t i = 0; i < labels->size(); ++i) {
            const json& label = (*labels)[i];
            if (!label.is_object() || !label.contains("name") || !label["name"].is_string() ||
                label["name"].get<std::string>().empty()) {
                Problem(rel, Index("labels", i) + ".name", "must be a name");
                continue;
            }
            std::string name = label["name"];
            if (std::find(labels_.begin(), labels_.end(), name) != labels_.end())
                Problem(rel, Index("labels", i) + ".name", Quoted(name) + " is listed twice");
            else
                labels_.push_back(name);
        }
    }

    // ---- worlds and levels ----

    void CheckWorlds(const json& game) {
        auto worlds = game.find("worlds");
        if (worlds == game.end() || !worlds->is_array()) {
            Problem("game.json", "worlds", "must be a list of world files");
            return;
        }
        if (worlds->size() < 2)
            Problem("game.json", "worlds",
                    "lists " + std::to_string(worlds->size()) +
                        " world(s); the game needs at least two");
        for (size_t i = 0; i < worlds->size(); ++i) {
            const json& entry = (*worlds)[i];
            if (!entry.is_string()) {
                Problem("game.json", Index("worlds", i), "must be a world file path");
                continue;
            }
            CheckWorld(entry.get<std::string>(), false);
        }
    }

    void CheckWorld(const std::string& rel, bool bonus) {
        if (!worldFiles_.insert(rel).second) {
            Problem(rel, "", "is used as a world twice");
            return;
        }
        const json* doc = Read(rel);
        if (!doc) return;
        if (!doc->is_object()) {
            Problem(rel, "", "must hold one JSON object");
            return;
        }
        ++report_.worlds;
        const json& w = *doc;
        CheckWorldTitle(w, rel);

        auto flag = w.find("bonusWorld");
        if (flag == w.end() || !flag->is_boolean())
            Problem(rel, "bonusWorld", "must be true or false");
        else if (flag->get<bool>() != bonus)
            Problem(rel, "bonusWorld",
                    bonus ? "must be true: a main world names this file as its bonus world"
                          : "must be false: game.json lists this file as a main world");
        if (auto n = w.find("worldNumber"); n == w.end() || !n->is_number_integer())
            Problem(rel, "worldNumber", "must be a whole number");

        auto image = w.find("worldImage");
        if (image == w.end() || !image->is_string())
            Problem(rel, "worldImage", "must name the world's picture");
        else
            CheckImage(rel, "worldImage", image->get<std::string>());

        CheckSkybox(w, rel);
        auto music = w.find("worldSoundtrack");
        if (music != w.end() && music->is_string())
            CheckMusic(rel, music->get<std::string>());
        else if (!bonus || (music != w.end() && !music->is_null()))
            Problem(rel, "worldSoundtrack",
                    bonus ? "must be a music name or null" : "must name the world's music");

        for (const char* reward :
             {"freeColorReward", "completionColorReward", "perfectScoreColorReward"}) {
            auto r = w.find(reward);
            if (r != w.end() && r->is_string()) {
                rewards_.push_back({rel, reward, r->get<std::string>()});
            } else if (!bonus || (r != w.end() && !r->is_null())) {
                Problem(rel, reward,
                        bonus ? "must be a palette name or null"
                              : "must name the palette the world gives");
            }
        }

        size_t levels = CheckLevels(w, rel);
        auto bonusLevels = w.find("bonusLevels");
        if (bonusLevels != w.end() && bonusLevels->is_string()) {
            if (bonus) {
                Problem(rel, "bonusLevels", "a bonus world has no bonus world of its own");
            } else {
                if (levels < 8)
                    Problem(rel, "levels",
                            "has " + std::to_string(levels) +
                                " levels; a world with a bonus world needs at least eight");
                std::string bonusRel = bonusLevels->get<std::string>();
                if (Exists(rel, "bonusLevels", bonusRel, "world file")) CheckWorld(bonusRel, true);
            }
        } else if (bonusLevels == w.end() || !bonusLevels->is_null()) {
            Problem(rel, "bonusLevels", "must be a world file path or null");
        }
    }

    void CheckWorldTitle(const json& w, const std::string& rel) {
        auto title = w.find("worldTitle");
        if (title == w.end()) {
            Problem(rel, "worldTitle", "is missing");
            return;
        }
        CheckText(*title, rel, "worldTitle");
        if (!title->is_object() || !title->contains("fallbackText") ||
            !(*title)["fallbackText"].is_string())
            return;
        std::string key = (*title)["fallbackText"];
        if (key.empty()) return;
        if (kFixedKeys.count(key) || key.starts_with("colors-"))
            Problem(rel, "worldTitle.fallbackText",
                    Quoted(key) + " is a key the store keeps for itself");
        else if (auto [it, fresh] = keyNames_.emplace(key, rel); !fresh)
            Problem(rel, "worldTitle.fallbackText",
                    Quoted(key) + " is also the key name of " + Shown(it->second) +
                        " (the two would share their progress)");
    }

    void CheckSkybox(const json& w, const std::string& rel) {
        auto sky = w.find("worldSkybox");
        if (sky == w.end() || sky->is_null()) return;
        if (!sky->is_object()) {
            Problem(rel, "worldSkybox", "must be null or {\"_SkyTint\", \"_GroundColor\"}");
            return;
        }
        for (const auto& [name, value] : sky->items()) {
            bool known = name == "_SkyTint" || name == "_HorizonColor" || name == "_GroundColor";
            if (!known)
                Problem(rel, "worldSkybox." + name, "is no sky colour");
            else if (!value.is_string() || !ParseHexColor(value.get<std::string>()))
                Problem(rel, "worldSkybox." + name, "must be a colour #RRGGBB");
        }
    }

    // Checks every level of a world; returns how many the world lists.
    size_t CheckLevels(const json& w, const std::string& rel) {
        auto levels = w.find("levels");
        if (levels == w.end() || !levels->is_array() || levels->empty()) {
            Problem(rel, "levels", "must list at least one level");
            return 0;
        }
        for (size_t i = 0; i < levels->size(); ++i)
            CheckLevel((*levels)[i], rel, Index("levels", i));
        return levels->size();
    }

    void CheckLevel(const json& level, const std::string& rel, const std::string& field) {
        if (!level.is_object()) {
            Problem(rel, field, "must be {\"levelMap\", \"optimumNumOfSteps\"}");
            return;
        }
        auto optimum = level.find("optimumNumOfSteps");
        bool optimumOk = optimum != level.end() && optimum->is_number_integer() &&
                         optimum->get<long long>() >= 1;
        if (!optimumOk)
            Problem(rel, field + ".optimumNumOfSteps", "must be a whole number of 1 or more");
        auto map = level.find("levelMap");
        if (map == level.end() || !map->is_string()) {
            Problem(rel, field + ".levelMap", "must be a level image path");
            return;
        }
        std::string image = map->get<std::string>();
        if (!Exists(rel, field + ".levelMap", image, "level image") || !cells_) return;
        BoardLoad board = LoadLevelBoard(Full(image), *cells_);
        if (!board.board) {
            Problem(rel, field + ".levelMap", board.error);
            return;
        }
        ++report_.levels;
        std::string where = Shown(rel) + " " + field;
        if (auto [it, fresh] = boards_.emplace(SymmetryKey(*board.board), where); !fresh)
            Problem(rel, field + ".levelMap",
                    Shown(image) + " is the same board as " + it->second +
                        " (up to rotation and mirroring)");
        SolveResult solution = Solve(BoardStateOf(*board.board));
        if (solution.gaveUp) {
            Problem(rel, field + ".levelMap",
                    Shown(image) + ": the solver gave up after " +
                        std::to_string(solution.statesStored) +
                        " states; the optimum is unchecked");
            return;
        }
        if (!solution.solved()) {
            Problem(rel, field + ".levelMap", Shown(image) + " cannot be solved");
            return;
        }
        long long found = solution.optimum;
        if (optimumOk && optimum->get<long long>() != found)
            Problem(rel, field + ".optimumNumOfSteps",
                    std::to_string(optimum->get<long long>()) +
                        " stored, but the solver's optimum is " + std::to_string(found));
    }

    // ---- palettes ----

    void CheckPalettes(const json& game) {
        std::string rel = PathField(game, "game.json", "palettes");
        if (rel.empty()) return;
        const json* doc = Read(rel);
        if (!doc) return;
        const json* palettes =
            doc->is_object() && doc->contains("palettes") ? &(*doc)["palettes"] : nullptr;
        if (!palettes || !palettes->is_array() || palettes->empty()) {
            Problem(rel, "palettes", "must be a non-empty list of palettes");
            return;
        }
        std::set<std::string> names, special;
        for (size_t i = 0; i < palettes->size(); ++i) {
            std::string field = Index("palettes", i);
            std::string name = CheckPalette((*palettes)[i], rel, field);
            if (name.empty()) continue;
            if (!names.insert(name).second)
                Problem(rel, field + ".name", Quoted(name) + " is used by another palette");
            const json& data = (*palettes)[i].value("paletteData", json::object());
            if (data.is_object() && data.value("onSpecialDate", false)) special.insert(name);
        }
        if (!names.count("Original"))
            Problem(rel, "palettes", "has no palette named \"Original\" (the default palette)");
        for (const Reward& r : rewards_) {
            if (!names.count(r.palette))
                Problem(r.world, r.field,
                        "names no palette of " + Shown(rel) + ": " + Quoted(r.palette));
            else if (special.count(r.palette))
                Problem(r.world, r.field, Quoted(r.palette) + " is a special-date palette");
            if (r.palette == "Original")
                Problem(r.world, r.field,
                        "\"Original\" is owned from the start and cannot be a reward");
        }
    }

    // Checks one palette; returns its name ("" when it has none).
    std::string CheckPalette(const json& p, const std::string& rel, const std::string& field) {
        if (!p.is_object()) {
            Problem(rel, field, "must be a palette object");
            return "";
        }
        std::string name;
        if (auto n = p.find("name");
            n == p.end() || !n->is_string() || n->get<std::string>().empty())
            Problem(rel, field + ".name", "must be the palette's name");
        else
            name = n->get<std::string>();
        for (const char* text : {"paletteName", "Description"}) {
            auto t = p.find(text);
            if (t == p.end())
                Problem(rel, field + "." + text, "is missing");
            else
                CheckText(*t, rel, field + "." + text);
        }
        CheckPaletteData(p, rel, field);
        CheckPaletteColors(p, rel, field, name);
        return name;
    }

    void CheckPaletteData(const json& p, const std::string& rel, const std::string& field) {
        auto data = p.find("paletteData");
        if (data == p.end() || !data->is_object()) {
            Problem(rel, field + ".paletteData", "must be an object");
            return;
        }
        auto special = data->find("onSpecialDate");
        if (special != data->end() && !special->is_boolean())
            Problem(rel, field + ".paletteData.onSpecialDate", "must be true or false");
        if (special == data->end() || !special->is_boolean() || !special->get<bool>()) return;
        auto whole = [&](const char* key, long long lo, long long hi) -> std::optional<long long> {
            auto v = data->find(key);
            if (v == data->end() || !v->is_number_integer() || v->get<long long>() < lo ||
                v->get<long long>() > hi) {
                Problem(rel, field + ".paletteData." + key,
                        "must be a whole number from " + std::to_string(lo) + " to " +
                            std::to_string(hi) + " for a special-date palette");
                return std::nullopt;
            }
            return v->get<long long>();
        };
        auto day = whole("specialDayNumber", 1, 366);
        auto range = whole("specialDayRange", 0, 365);
        whole("year", 2000, 9999);
        if (day && range && *day + *range > 366)
            Problem(rel, field + ".paletteData.specialDayRange",
                    "runs past the end of the year (a window does not wrap)");
    }

    void CheckPaletteColors(const json& p, const std::string& rel, const std::string& field,
                            const std::string& name) {
        auto colors = p.find("colors");
        if (colors == p.end() || !colors->is_object()) {
            Problem(rel, field + ".colors", "must map every colour label to a colour");
            return;
        }
        std::vector<std::pair<std::string, SrgbColor>> parsed;
        std::vector<std::string> missing;
        for (const std::string& label : labels_) {
            auto c = colors->find(label);
            if (c == colors->end()) {
                missing.push_back(label);
                continue;
            }
            std::optional<SrgbColor> color =
                c->is_string() ? ParseHexColor(c->get<std::string>()) : std::nullopt;
            if (!color)
                Problem(rel, field + ".colors." + label, "must be a colour #RRGGBB or #RRGGBBAA");
            else
                parsed.emplace_back(label, *color);
        }
        if (!missing.empty()) {
            std::string list;
            for (const std::string& label : missing) list += (list.empty() ? "" : ", ") + label;
            Problem(rel, field + ".colors", "gives no colour to " + list);
        }
        for (const auto& [label, value] : colors->items())
            if (std::find(labels_.begin(), labels_.end(), label) == labels_.end())
                Problem(rel, field + ".colors." + label, "is no colour label of the label list");
        CheckContrast(parsed, rel, field, name);
    }

    void CheckContrast(const std::vector<std::pair<std::string, SrgbColor>>& colors,
                       const std::string& rel, const std::string& field, const std::string& name) {
        std::vector<PairContrast> pairs = MeasureBoardContrast(colors);
        if (pairs.empty()) return;
        PaletteContrastFigure figure{name, 1e9, "", 1e9, ""};
        for (const PairContrast& c : pairs) {
            std::string pair = std::string(c.pair->first) + "/" + c.pair->second;
            if (c.normal < figure.normal) figure.normal = c.normal, figure.normalPair = pair;
            if (c.deuteranopia < figure.deuteranopia)
                figure.deuteranopia = c.deuteranopia, figure.deuteranopiaPair = pair;
            double low = std::min(c.normal, c.deuteranopia);
            if (low >= c.pair->minimum) continue;
            char figures[96];
            std::snprintf(figures, sizeof figures, "differ by %.1f (%.1f under deuteranopia)",
                          c.normal, c.deuteranopia);
            Problem(rel, field + ".colors",
                    std::string(c.pair->first) + " and " + c.pair->second + " " + figures +
                        "; the board needs at least " +
                        std::to_string(static_cast<int>(c.pair->minimum)));
        }
        report_.contrast.push_back(figure);
    }

    // ---- localised text files and other references ----

    void CheckTextFiles(const json& game) {
        std::set<std::string> texts;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(dir_) / "texts", ec))
            if (entry.path().extension() == ".json")
                texts.insert((fs::path("texts") / entry.path().filename()).string());
        for (const auto& [key, value] : game.items())
            if (value.is_string() && value.get<std::string>().starts_with("texts/"))
                if (Exists("game.json", key, value.get<std::string>(), "text file"))
                    texts.insert(value.get<std::string>());
        for (const std::string& rel : texts)
            if (const json* doc = Read(rel)) CheckText(*doc, rel, "");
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

    void CheckReferencesIn(const json& value, const std::string& field) {
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) CheckReferencesIn(value[i], Index(field, i));
        } else if (value.is_object()) {
            for (const auto& [key, v] : value.items()) CheckReferencesIn(v, field + "." + key);
        } else if (value.is_string()) {
            std::string path = value.get<std::string>();
            std::string ext = fs::path(path).extension().string();
            if (path.find("://") != std::string::npos || path.starts_with("texts/")) return;
            if (ext == ".png") CheckImage("game.json", field, path);
            if (ext == ".ogg" || ext == ".wav") CheckSound("game.json", field, path);
            if (ext == ".json") Exists("game.json", field, path, "file");
            if (ext == ".ttf" || ext == ".otf") CheckFont("game.json", field, Full(path));
        }
    }

    // ---- the game's own loaders ----

    // Content this check finds clean must also load the way the game loads it (which also reads
    // the files the code names: the restart icon, the menu's texts and pictures); a refusal here
    // means the check and a loader disagree about a rule, and is reported as the loader words it.
    void CheckGameLoads() {
        engine::Engine engine;
        BoardContentLoad board = LoadBoardContent(engine, dir_);
        if (!board.content) {
            report_.problems.push_back(board.error);
            return;
        }
        BoardKit& kit = *board.content->kit;
        ProgressContentLoad progress =
            LoadProgressContent(engine, dir_, *board.content->languages, kit.currentLanguage.get(),
                                nullptr, kit.numberOfSteps.get());
        if (!progress.kit) report_.problems.push_back(progress.error);
        MenuContentLoad menu = LoadMenuContent(engine, dir_, *board.content->languages);
        if (!menu.content) {
            report_.problems.push_back(menu.error);
            return;
        }
        // The loaders read only the headers of these pictures; the game decodes them when a
        // screen first shows them, and the check decodes them now. (World pictures and language
        // icons are decoded by the checks of the files that name them.)
        const MenuContent& m = *menu.content;
        engine::LogCapture log;
        for (engine::Sprite* picture : {kit.restartIcon.get(), m.lock.get(), m.palette.get(),
                                        m.splashLogo.get(), m.splashPawns.get()})
            if (picture) picture->EnsureLoaded();
        for (const std::string& warning : log.Texts(engine::LogLevel::Warning))
            report_.problems.push_back(warning);
    }

    struct Reward {
        std::string world;
        std::string field;
        std::string palette;
    };

    std::string dir_;
    ContentReport report_;
    std::optional<CellCatalogue> cells_;
    std::map<std::string, std::optional<json>> parsed_;
    std::vector<std::string> languages_;
    std::vector<std::string> labels_;
    std::optional<std::set<std::string>> sounds_;
    std::set<std::string> decoded_;  // none without a sounds list
    std::set<std::string> worldFiles_;
    std::map<std::string, std::string> keyNames_;
    std::map<std::string, std::string> boards_;
    std::vector<Reward> rewards_;
};

}  // namespace

ContentReport CheckContent(const std::string& directory) {
    return Checker(directory).Run();
}

}  // namespace tandem
