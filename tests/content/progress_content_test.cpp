/*
 * Loads worlds, palettes and colour labels from the shipped folder, then from temporary copies
 * with one thing damaged. Whole content must give a usable kit, and each fault in the case table
 * must give no kit and an error naming the file and field. A picture cut behind its header is
 * different: the kit still loads, and the damage shows as a log warning when the pixels are first
 * asked for. The fault cases share one fixture folder, which has to be rebuilt before each case.
 */
#include "content/progress_content.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "colors/color_label.hpp"
#include "colors/color_palette.hpp"
#include "content/language_loader.hpp"
#include "core/data_assets_list.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "progress/levels_list.hpp"
#include "progress/palettes_list.hpp"
#include "progress/progress_kit.hpp"
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kShipped = std::string(TANDEM_SOURCE_DIR) + "/content";

// Languages come from the shipped folder even when `dir` is a damaged copy, so an error in the
// result comes from loading the progress content in `dir`.
ProgressContentLoad Load(engine::Engine& engine, const std::string& dir) {
    LanguagesLoad languages = LoadLanguages(engine.assets(), kShipped + "/languages");
    EXPECT_NE(languages.list, nullptr) << languages.error;
    return LoadProgressContent(engine, dir, *languages.list);
}

TEST(ProgressContent, ShippedContentLoadsEveryWorldPaletteAndLabel) {
    engine::Engine engine;
    ProgressContentLoad load = Load(engine, kShipped);
    ASSERT_NE(load.kit, nullptr) << load.error;
    ProgressKit& kit = *load.kit;
    ASSERT_FALSE(kit.worlds->assetsList.empty());
    auto* first = kit.worlds->At<LevelsList>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->FallbackWorldTitle().empty());
    for (int i = 0; i < first->GetNumberOfLevels(); ++i) {
        EXPECT_GT(first->GetOptimumNumberOfSteps(i), 0);
        ASSERT_NE(first->GetLevel(i), nullptr);
        EXPECT_FALSE(first->GetLevel(i)->empty());
    }
    // The name is compared as well, so a lookup that fell back to another palette would fail here.
    ASSERT_NE(kit.allColors->GetPaletteByName("Original"), nullptr);
    EXPECT_EQ(kit.allColors->GetPaletteByName("Original")->name(), "Original");
    for (const auto& p : kit.allColors->allColors)
        EXPECT_EQ(p->colors.size(), kit.labels.size()) << p->name();
    EXPECT_NE(kit.Label("ground"), nullptr);
}

// World pictures are sized from their headers at load and decoded when first shown; a picture
// whose data is damaged past its header loads, then stays empty with one warning.
TEST(ProgressContent, WorldPicturesAreDecodedWhenFirstShown) {
    testing_support::TempDir dir;
    fs::copy(kShipped, dir.path, fs::copy_options::recursive);
    std::string picture = dir.File("images/worlds/castle.png");
    std::string bytes;
    {
        std::ifstream in(picture, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A PNG's signature and IHDR chunk take the first 33 bytes (8 + 25), so 100 bytes keep the
    // size and lose later data. The temporary stream closes at the end of the statement, before
    // the load reads the file.
    std::ofstream(picture, std::ios::binary) << bytes.substr(0, 100);
    engine::Engine engine;
    ProgressContentLoad load = Load(engine, dir.path.string());
    ASSERT_NE(load.kit, nullptr) << load.error;
    auto* meadow = load.kit->worlds->At<LevelsList>(0);
    // World 1 has to be the one that shows castle.png, the file cut above.
    auto* castle = load.kit->worlds->At<LevelsList>(1);
    ASSERT_TRUE(meadow && meadow->worldImage && castle && castle->worldImage);
    EXPECT_TRUE(meadow->worldImage->pixels.empty());
    EXPECT_GT(castle->worldImage->width, 0);  // from the header, though the data is cut
    EXPECT_TRUE(meadow->worldImage->hasPixels());
    // Capturing starts after the load and the meadow's decode, so the one warning counted comes
    // from the castle's.
    engine::LogCapture log;
    EXPECT_FALSE(castle->worldImage->hasPixels());
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find(picture), std::string::npos);
}

// A copy of the shipped content in a temporary folder, with one file changed per case.
struct BrokenContent : ::testing::Test {
    testing_support::TempDir dir;
    // The case table reads game.json before the loop makes its first fresh copy, so a copy has to
    // exist from the start.
    BrokenContent() { fs::copy(kShipped, dir.path, fs::copy_options::recursive); }
    json Read(const std::string& file) {
        std::ifstream in(dir.File(file));
        return json::parse(in);
    }
    // Writes from a json value, so the result is well-formed JSON; the case for broken syntax
    // writes its raw text with its own stream.
    void Write(const std::string& file, const json& doc) {
        std::ofstream(dir.File(file)) << doc.dump(2);
    }
};

TEST_F(BrokenContent, EachProblemIsOneLineNamingTheFileAndTheField) {
    struct Case {
        const char* name;
        std::function<void(BrokenContent&)> breakIt;
        std::string file;
        // Text the error must contain: a field path such as levels[2].optimumNumOfSteps, or a
        // piece of the message such as "at least 8 levels".
        std::string field;
    };
    // The first world of the world list, changed.
    const std::string first = Read("game.json")["worlds"][0].get<std::string>();
    // Turns a change to the first world's JSON into a whole case step: read the file, change it,
    // write it back. The captures are by value because the returned lambda outlives this call
    // inside the case table.
    auto world = [first](std::function<void(json&)> change) {
        return [change, first](BrokenContent& c) {
            json w = c.Read(first);
            change(w);
            c.Write(first, w);
        };
    };
    const Case cases[] = {
        {"does not parse",
         [first](BrokenContent& c) { std::ofstream(c.dir.File(first)) << "{\"levels\": ["; }, first,
         "is not valid JSON"},
        {"level without optimum", world([](json& w) { w["levels"][2].erase("optimumNumOfSteps"); }),
         first, "levels[2].optimumNumOfSteps"},
        {"optimum of zero", world([](json& w) { w["levels"][0]["optimumNumOfSteps"] = 0; }), first,
         "optimumNumOfSteps"},
        {"missing level image",
         world([](json& w) { w["levels"][1]["levelMap"] = "levels/none.png"; }), first,
         "levels[1].levelMap"},
        {"missing picture", world([](json& w) { w["worldImage"] = "images/none.png"; }), first,
         "worldImage"},
        {"unknown reward", world([](json& w) { w["completionColorReward"] = "Nope"; }), first,
         "completionColorReward"},
        {"bad sky colour", world([](json& w) {
             // A list of pairs with string keys becomes a JSON object. The ground colour is well
             // formed, which leaves the tint as the fault to report.
             w["worldSkybox"] = {{"_SkyTint", "blue"}, {"_GroundColor", "#000000"}};
         }),
         first, "worldSkybox._SkyTint"},
        {"small world with a bonus",
         world([](json& w) { w["levels"] = json::array({w["levels"][0]}); }), first,
         "at least 8 levels"},
        {"palette without a label's colour",
         [](BrokenContent& c) {
             json p = c.Read("palettes/palettes.json");
             p["palettes"][1]["colors"].erase("ground");
             c.Write("palettes/palettes.json", p);
         },
         "palettes/palettes.json", "palettes[1].colors"},
        {"no Original",
         [](BrokenContent& c) {
             // Index 0 has to be the palette called Original, so that renaming it leaves none of
             // that name.
             json p = c.Read("palettes/palettes.json");
             p["palettes"][0]["name"] = "First";
             c.Write("palettes/palettes.json", p);
         },
         "palettes/palettes.json", "Original"},
        {"a key name another world's progress is kept under",
         [first](BrokenContent& c) {
             // The added world is the first one with "Current" appended to its title text, so a
             // title X becomes XCurrent. The error has to name the added file, not the first
             // world.
             json g = c.Read("game.json");
             json w = c.Read(first);
             w["worldTitle"]["fallbackText"] =
                 w["worldTitle"]["fallbackText"].get<std::string>() + "Current";
             c.Write("worlds/again.json", w);
             g["worlds"].push_back("worlds/again.json");
             c.Write("game.json", g);
         },
         "worlds/again.json", "would share saved values"},
        {"a fixed key as key name",
         world([](json& w) { w["worldTitle"]["fallbackText"] = "Lang"; }), first,
         "worldTitle.fallbackText"},
        {"two worlds with one key name",
         [first](BrokenContent& c) {
             json g = c.Read("game.json");
             // copy_file throws if the target exists, so this relies on the fresh copy made for
             // each case: the case before last leaves its own worlds/again.json.
             fs::copy_file(c.dir.File(first), c.dir.File("worlds/again.json"));
             g["worlds"].push_back("worlds/again.json");
             c.Write("game.json", g);
         },
         "worlds/again.json", "worldTitle.fallbackText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a whole copy, so that damage from one case cannot be what the next
        // one reports.
        fs::remove_all(dir.path);
        fs::copy(kShipped, dir.path, fs::copy_options::recursive);
        c.breakIt(*this);
        engine::Engine engine;
        ProgressContentLoad load = Load(engine, dir.path.string());
        EXPECT_EQ(load.kit, nullptr);
        EXPECT_NE(load.error.find(dir.File(c.file)), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(c.field), std::string::npos) << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace tandem
