/*
 * Checks the world files of a content folder and reports each problem to the shared CheckContext,
 * going on where it can so that one run shows many problems. Run takes the listed worlds first;
 * CheckWorld checks one file's fields and levels and then follows its bonus world, and the files
 * nothing reached come last. The sets and maps of the class last for the whole run, which is how
 * repeated files, key names and boards are noticed across worlds. Palette names are only collected
 * here, for a later lookup through rewards().
 */
#include "content/world_check.hpp"

#include <filesystem>

#include "board/level_solver.hpp"
#include "content/check_context.hpp"
#include "content/ground_looks.hpp"
#include "content/level_board.hpp"
#include "content/level_generator.hpp"
#include "content/palette_contrast.hpp"
#include "progress/store_keys.hpp"

namespace tandem {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const char* const kRewardFields[] = {"freeColorReward", "completionColorReward",
                                     "perfectScoreColorReward"};

}  // namespace

void WorldCheck::Run(const json& game) {
    auto worlds = game.find("worlds");
    if (worlds == game.end() || !worlds->is_array()) {
        c_.Problem("game.json", "worlds",
                   worlds == game.end() ? "is missing" : "must be a list of world files");
        return;
    }
    // Too short a list is reported without returning, so a single listed world is still checked.
    if (worlds->size() < 2)
        c_.Problem(
            "game.json", "worlds",
            "lists " + std::to_string(worlds->size()) + " world(s); the game needs at least two");
    for (size_t i = 0; i < worlds->size(); ++i) {
        const json& entry = (*worlds)[i];
        if (!entry.is_string()) {
            c_.Problem("game.json", IndexedField("worlds", i), "must be a world file path");
            continue;
        }
        CheckWorld(entry.get<std::string>(), Role::Main);
    }
    // This has to come last: it takes as unlisted whatever the loop above, bonus worlds included,
    // has not put into worldFiles_.
    CheckUnlistedWorlds();
}

// World files in worlds/ that no list reaches are checked too, so an example world kept there
// does not rot unseen.
void WorldCheck::CheckUnlistedWorlds() {
    // A sorted set gives the problems the same order on each run, as a directory is iterated in no
    // specified order.
    std::set<std::string> files;
    std::error_code ec;
    // With the error code, a missing worlds folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(fs::path(c_.directory()) / "worlds", ec))
        if (entry.path().extension() == ".json" && entry.is_regular_file(ec))
            files.insert((fs::path("worlds") / entry.path().filename()).string());
    // CheckWorld records normalised paths, so the normalised form is looked up too.
    for (const std::string& rel : files)
        if (!worldFiles_.count(rel) && !worldFiles_.count(fs::path(rel).lexically_normal()))
            CheckWorld(rel, Role::Unlisted);
}

void WorldCheck::CheckWorld(const std::string& rel, Role role) {
    // The insert tests and records in one step, on the normalised path, so "worlds/./a.json" and
    // "worlds/a.json" count as one file. Recording before the bonus world is followed means a main
    // world that names itself as its bonus world is reported here.
    if (!worldFiles_.insert(fs::path(rel).lexically_normal().string()).second) {
        c_.Problem(rel, "", "is used as a world twice");
        return;
    }
    const json* doc = c_.Read(rel);
    if (!doc) return;
    if (!doc->is_object()) {
        c_.Problem(rel, "", "must hold one JSON object");
        return;
    }
    ++c_.report.worlds;
    const json& w = *doc;
    CheckWorldTitle(w, rel, role);

    const bool bonus = role == Role::Bonus;
    // The flag must agree with the way the file was reached. For an unlisted world either value
    // passes, as no list says which kind it is.
    auto flag = w.find("bonusWorld");
    if (flag == w.end())
        c_.Problem(rel, "bonusWorld", "is missing");
    else if (!flag->is_boolean())
        c_.Problem(rel, "bonusWorld", "must be true or false");
    else if (role != Role::Unlisted && flag->get<bool>() != bonus)
        c_.Problem(rel, "bonusWorld",
                   bonus ? "must be true: a main world names this file as its bonus world"
                         : "must be false: game.json lists this file as a main world");
    if (auto n = w.find("worldNumber"); n == w.end())
        c_.Problem(rel, "worldNumber", "is missing");
    else if (!n->is_number_integer())
        c_.Problem(rel, "worldNumber", "must be a whole number");

    auto image = w.find("worldImage");
    if (image == w.end())
        c_.Problem(rel, "worldImage", "is missing");
    else if (!image->is_string())
        c_.Problem(rel, "worldImage", "must name the world's picture");
    else
        c_.CheckImage(rel, "worldImage", image->get<std::string>());

    // The field is optional: absent and null both pass. An empty string is refused before
    // IsGroundStyle is asked.
    if (auto ground = w.find("ground");
        ground != w.end() && !ground->is_null() &&
        (!ground->is_string() || ground->get<std::string>().empty() ||
         !IsGroundStyle(ground->get<std::string>())))
        c_.Problem(rel, "ground", "must be \"grass\", \"ice\" or \"stone\"");
    CheckSkybox(w, rel);
    auto music = w.find("worldSoundtrack");
    // Null passes for bonus and unlisted worlds but not for a main one; a number or a list is a
    // problem for each role.
    if (music != w.end() && music->is_string())
        CheckMusic(rel, music->get<std::string>());
    else if (music == w.end())
        c_.Problem(rel, "worldSoundtrack", "is missing");
    else if (role == Role::Main || !music->is_null())
        c_.Problem(
            rel, "worldSoundtrack",
            role == Role::Main ? "must name the world's music" : "must be a music name or null");
    CheckRewards(w, rel, role);
    // CheckLevels runs first, as an argument, because CheckBonusLevels needs its count.
    CheckBonusLevels(w, rel, role, CheckLevels(w, rel));
}

void WorldCheck::CheckRewards(const json& w, const std::string& rel, Role role) {
    for (const char* reward : kRewardFields) {
        auto r = w.find(reward);
        // A name is stored with its world and field so that a failed lookup later can still say
        // where it was written.
        if (r != w.end() && r->is_string())
            rewards_.push_back({rel, reward, r->get<std::string>()});
        else if (r == w.end())
            c_.Problem(rel, reward, "is missing");
        else if (role == Role::Main || !r->is_null())
            c_.Problem(rel, reward,
                       role == Role::Main ? "must name the palette the world gives"
                                          : "must be a palette name or null");
    }
}

void WorldCheck::CheckBonusLevels(const json& w, const std::string& rel, Role role, size_t levels) {
    auto bonusLevels = w.find("bonusLevels");
    if (bonusLevels == w.end()) {
        c_.Problem(rel, "bonusLevels", "is missing");
    } else if (bonusLevels->is_string()) {
        // Returning here also keeps the recursion one step deep, since a world reached as a bonus
        // world never leads to another.
        if (role == Role::Bonus) {
            c_.Problem(rel, "bonusLevels", "a bonus world has no bonus world of its own");
            return;
        }
        // Seven levels are reported, eight pass. The bonus world is checked either way. A missing
        // or empty level list counts as 0, so it is reported here as well.
        if (levels < 8)
            c_.Problem(rel, "levels",
                       "has " + std::to_string(levels) +
                           " levels; a world with a bonus world needs at least eight");
        std::string bonusRel = bonusLevels->get<std::string>();
        if (c_.Exists(rel, "bonusLevels", bonusRel, "world file"))
            CheckWorld(bonusRel, Role::Bonus);
    } else if (!bonusLevels->is_null()) {
        c_.Problem(rel, "bonusLevels", "must be a world file path or null");
    }
}

void WorldCheck::CheckWorldTitle(const json& w, const std::string& rel, Role role) {
    auto title = w.find("worldTitle");
    if (title == w.end()) {
        c_.Problem(rel, "worldTitle", "is missing");
        return;
    }
    c_.CheckText(*title, rel, "worldTitle");
    // A world nothing lists keeps no progress: its key name is free.
    if (role == Role::Unlisted || !title->is_object() || !title->contains("fallbackText") ||
        !(*title)["fallbackText"].is_string())
        return;
    std::string key = (*title)["fallbackText"];
    if (key.empty()) return;
    // A reserved name is reported but not recorded. Otherwise the first world to use a key name
    // keeps it in keyNames_, and a later one is reported with the first one's file.
    if (store_keys::IsReserved(key))
        c_.Problem(rel, "worldTitle.fallbackText",
                   QuotedWord(key) + " is a key the store keeps for itself");
    else if (auto [it, fresh] = keyNames_.emplace(key, rel); !fresh)
        c_.Problem(rel, "worldTitle.fallbackText",
                   QuotedWord(key) + " is also the key name of " + c_.Shown(it->second) +
                       " (the two would share their progress)");
}

void WorldCheck::CheckSkybox(const json& w, const std::string& rel) {
    auto sky = w.find("worldSkybox");
    if (sky == w.end() || sky->is_null()) return;
    if (!sky->is_object()) {
        c_.Problem(rel, "worldSkybox", "must be null or {\"_SkyTint\", \"_GroundColor\"}");
        return;
    }
    // Each colour is optional and checked by itself, so one bad entry does not hide the next.
    for (const auto& [name, value] : sky->items()) {
        bool known = name == "_SkyTint" || name == "_HorizonColor" || name == "_GroundColor";
        if (!known)
            c_.Problem(rel, "worldSkybox." + name, "is no sky colour");
        else if (!value.is_string() || !ParseHexColor(value.get<std::string>()))
            c_.Problem(rel, "worldSkybox." + name, "must be a colour #RRGGBB");
    }
}

// A world's music: a sound of the sounds list, or without one, the file audio/music/NAME.ogg.
void WorldCheck::CheckMusic(const std::string& world, const std::string& name) {
    if (!c_.sounds) {
        c_.CheckSound(world, "worldSoundtrack", "audio/music/" + name + ".ogg");
        return;
    }
    if (!c_.sounds->count(name))
        c_.Problem(world, "worldSoundtrack",
                   QuotedWord(name) + " is no sound of " + c_.Shown("audio/sounds.json"));
}

// Checks every level of a world; returns how many the world lists.
size_t WorldCheck::CheckLevels(const json& w, const std::string& rel) {
    auto levels = w.find("levels");
    if (levels == w.end() || !levels->is_array() || levels->empty()) {
        c_.Problem(rel, "levels",
                   levels == w.end() ? "is missing" : "must list at least one level");
        return 0;
    }
    for (size_t i = 0; i < levels->size(); ++i)
        CheckLevel((*levels)[i], rel, IndexedField("levels", i));
    // Counts the listed entries, including those that failed their check, unlike the report's
    // count of levels.
    return levels->size();
}

void WorldCheck::CheckLevel(const json& level, const std::string& rel, const std::string& field) {
    if (!level.is_object()) {
        c_.Problem(rel, field, "must be {\"levelMap\", \"optimumNumOfSteps\"}");
        return;
    }
    auto optimum = level.find("optimumNumOfSteps");
    // The type is tested before get, which would throw on a string. A 0 is refused, a 1 passes. A
    // bad optimum does not end the check; the flag only holds back the comparison at the end.
    bool optimumOk =
        optimum != level.end() && optimum->is_number_integer() && optimum->get<long long>() >= 1;
    if (!optimumOk)
        c_.Problem(rel, field + ".optimumNumOfSteps",
                   optimum == level.end() ? "is missing" : "must be a whole number of 1 or more");
    auto map = level.find("levelMap");
    if (map == level.end() || !map->is_string()) {
        c_.Problem(rel, field + ".levelMap",
                   map == level.end() ? "is missing" : "must be a level image path");
        return;
    }
    std::string image = map->get<std::string>();
    // Without a cell catalogue the image can't be read as a board, so the check ends once the file
    // is known to exist.
    if (!c_.Exists(rel, field + ".levelMap", image, "level image") || !c_.cells) return;
    BoardLoad board = LoadLevelBoard(c_.Shown(image), *c_.cells);
    if (!board.board) {
        c_.Problem(rel, field + ".levelMap", board.error);
        return;
    }
    if (std::string missing = MissingGoals(*board.board); !missing.empty()) {
        c_.Problem(rel, field + ".levelMap", c_.Shown(image) + ": " + missing);
        return;
    }
    // Reached only by levels that load and have their goals; repeated and unsolvable boards are
    // counted too.
    ++c_.report.levels;
    std::string where = c_.Shown(rel) + " " + field;
    // The map spans all worlds, so a copy in another file is found. The first level keeps the
    // entry, and the copy still goes on to the solver, as its stored optimum may differ.
    if (auto [it, fresh] = boards_.emplace(SymmetryKey(*board.board), where); !fresh)
        c_.Problem(rel, field + ".levelMap",
                   c_.Shown(image) + " is the same board as " + it->second +
                       " (up to rotation and mirroring)");
    SolveResult solution = Solve(BoardStateOf(*board.board));
    // Giving up proves nothing about the board, so it is told apart before an unsolved result is
    // reported as unsolvable.
    if (solution.gaveUp) {
        c_.Problem(rel, field + ".levelMap",
                   c_.Shown(image) + ": the solver gave up after " +
                       std::to_string(solution.statesStored) + " states; the optimum is unchecked");
        return;
    }
    if (!solution.solved()) {
        c_.Problem(rel, field + ".levelMap", c_.Shown(image) + " cannot be solved");
        return;
    }
    long long found = solution.optimum;
    // A stored 12 against a found 10 is reported, and so is a stored 8. An optimum already
    // reported as missing or mistyped is not reported again.
    if (optimumOk && optimum->get<long long>() != found)
        c_.Problem(rel, field + ".optimumNumOfSteps",
                   std::to_string(optimum->get<long long>()) +
                       " stored, but the solver's optimum is " + std::to_string(found));
}

}  // namespace tandem
