#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/content_check.hpp"
#include "content/palette_contrast.hpp"
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;

const std::string kBroken =
    std::string(TANDEM_SOURCE_DIR) + "/tests/content/fixtures/broken_content";
const std::string kShipped = std::string(TANDEM_SOURCE_DIR) + "/content";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A copy of the shipped content with one thing spoiled.
struct SpoiledContent {
    testing_support::TempDir dir{"tandem-content"};
    std::string root = (dir.path / "content").string();

    explicit SpoiledContent(const std::function<void(const fs::path&)>& spoil) {
        fs::copy(kShipped, root, fs::copy_options::recursive);
        spoil(root);
    }
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Hostile content gets exactly its own problem lines, each naming its file, and no crash.
TEST(ContentCheck, SpoiledContentGetsOneLinePerProblem) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::vector<std::string> problems;  // relative to the content folder
    };
    const Case cases[] = {
        {"game.json nested 200,000 deep",
         [&](const fs::path& c) {
             std::string game = ReadAll(c / "game.json");
             WriteAll(c / "game.json", game.substr(0, game.rfind('}')) + ", \"x\": " + deep + "}");
         },
         {"game.json: is nested deeper than 64 levels of arrays and objects"}},
        {"a world nested 200,000 deep",
         [&](const fs::path& c) { WriteAll(c / "worlds/meadow.json", deep); },
         {"worlds/meadow.json: is nested deeper than 64 levels of arrays and objects"}},
    };
    for (const Case& c : cases) {
        SpoiledContent content(c.spoil);
        std::vector<std::string> expected;
        for (const std::string& line : c.problems) expected.push_back(content.root + "/" + line);
        EXPECT_EQ(Lines(CheckContent(content.root).problems), Lines(expected)) << c.what;
    }
}

// The fixture plants one problem of every kind the check knows; each must come out exactly once,
// naming its file and field.
TEST(ContentCheck, BrokenFixtureReportsEachPlantedProblemOnce) {
    ContentReport report = CheckContent(kBroken);
    struct Planted {
        std::string file;     // the file the line must start with
        std::string field;    // the field it must name ("" for a whole file)
        std::string problem;  // words the line must hold
    };
    const std::vector<Planted> planted = {
        {"texts/broken.json", "", "is not valid JSON"},
        {"worlds/only.json", "worldImage", "no image at"},
        {"worlds/only.json", "worldSoundtrack", "no sound at"},
        {"languages/fr.json", "fontAsset", "no font at"},
        {"languages/de.json", "", "field \"controls\" is missing"},
        {"worlds/only.json", "levels[1].levelMap", "has no blue pawn"},
        {"worlds/only.json", "levels[2].levelMap", "cannot be solved"},
        {"worlds/only.json", "levels[3].optimumNumOfSteps",
         "1 stored, but the solver's optimum is 6"},
        {"worlds/only.json", "levels[4].levelMap", "same board as"},
        {"worlds/only.json", "worldNumber", "must be a whole number"},
        {"palettes/palettes.json", "palettes[1].colors", "gives no colour to wall"},
        {"palettes/palettes.json", "palettes[2].colors",
         "red_pawn and ground differ by 54.5 (4.8 under deuteranopia)"},
        {"texts/won.json", "translations", "no text for fr"},
        {"texts/steps.json", "translations.fr", "lacks the placeholder {steps}"},
        {"game.json", "worlds", "the game needs at least two"},
    };
    for (const Planted& p : planted) {
        std::string start = kBroken + "/" + p.file + ": " + (p.field.empty() ? "" : p.field + ": ");
        int found = 0;
        for (const std::string& line : report.problems)
            if (line.starts_with(start) && line.find(p.problem) != std::string::npos) ++found;
        EXPECT_EQ(found, 1) << start << p.problem;
    }
    EXPECT_EQ(report.problems.size(), planted.size()) << [&] {
        std::string all;
        for (const std::string& line : report.problems) all += line + "\n";
        return all;
    }();
    EXPECT_FALSE(report.Clean());
    EXPECT_EQ(report.levels, 4);  // the level that does not decode is not counted
}

TEST(ContentCheck, AFolderWithoutGameFileSaysSo) {
    ContentReport report = CheckContent(kBroken + "/levels");
    ASSERT_FALSE(report.problems.empty());
    EXPECT_NE(report.problems.back().find("game.json"), std::string::npos);
}

TEST(PaletteContrast, HexColoursAreReadStrictly) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (const Case& c : {Case{"#FFFFFF", true}, Case{"#ff8000", true}, Case{"#FF800080", true},
                          Case{"FFFFFF", false}, Case{"#FFF", false}, Case{"#GG0000", false},
                          Case{"#FF80008", false}, Case{"", false}})
        EXPECT_EQ(ParseHexColor(c.text).has_value(), c.ok) << c.text;
    SrgbColor orange = *ParseHexColor("#FF8000");
    EXPECT_DOUBLE_EQ(orange.r, 1.0);
    EXPECT_NEAR(orange.g, 128 / 255.0, 1e-12);
    EXPECT_DOUBLE_EQ(orange.b, 0.0);
}

TEST(PaletteContrast, DifferencesFollowPerception) {
    SrgbColor white{1, 1, 1}, black{0, 0, 0}, red{1, 0, 0}, blue{0, 0, 1};
    EXPECT_NEAR(ColorDifference(white, white), 0, 1e-9);
    EXPECT_NEAR(ColorDifference(black, white), 100, 0.5);  // the whole lightness scale
    EXPECT_NEAR(ColorDifference(red, blue), ColorDifference(blue, red), 1e-9);
    // A brick red and a leaf green of one lightness are far apart to most eyes and nearly alike
    // for a deuteranope; blue stays apart from red.
    SrgbColor brick = *ParseHexColor("#C0503A"), leaf = *ParseHexColor("#5E9A40");
    EXPECT_GT(ColorDifference(brick, leaf), 40);
    EXPECT_LT(ColorDifference(SimulateDeuteranopia(brick), SimulateDeuteranopia(leaf)), 10);
    EXPECT_GT(ColorDifference(SimulateDeuteranopia(red), SimulateDeuteranopia(blue)), 40);
    // Greys look the same with or without the deficiency.
    SrgbColor grey = SimulateDeuteranopia({0.5, 0.5, 0.5});
    EXPECT_NEAR(grey.r, 0.5, 0.01);
    EXPECT_NEAR(grey.g, 0.5, 0.01);
    EXPECT_NEAR(grey.b, 0.5, 0.01);
}

TEST(PaletteContrast, MeasuresOnlyPairsWhoseColoursExist) {
    std::vector<std::pair<std::string, SrgbColor>> colors = {
        {"ground", {1, 1, 1}}, {"red_pawn", {1, 0, 0}}, {"blue_pawn", {0, 0, 1}}};
    std::vector<PairContrast> pairs = MeasureBoardContrast(colors);
    ASSERT_EQ(pairs.size(), 3u);  // no goals given: only the three pawn pairs
    for (const PairContrast& p : pairs) EXPECT_GT(p.normal, p.pair->minimum);
}

}  // namespace
}  // namespace tandem
