/*
 * Runs the content checker over folders with known faults and compares its report with the lines
 * expected. One test spoils a fresh copy of the content for each case and demands the exact lines,
 * which also proves that one fault does not set off others. Another reads a fixed broken folder in
 * which many faults stand side by side, and looks for each by file, field and wording. The last
 * tests cover the colour functions: parsing hex colours, measuring perceived difference, and
 * simulating deuteranopia.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/content_check.hpp"
#include "content/palette_contrast.hpp"
#include "support/content_copy.hpp"
#include "support/png_bytes.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;

const std::string kBroken =
    std::string(TANDEM_SOURCE_DIR) + "/tests/content/fixtures/broken_content";

// Joins the lines into one string, so that a single comparison covers wording, number and order,
// and a failure prints both lists in full.
std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

using testing_support::ContentCopy;
using testing_support::PngBytes;

// A level image of one row of cells: '.' ground, 'R' and 'B' the pawns, 'r' and 'b' their goals.
std::string LevelRow(const std::string& cells) {
    // The image is one pixel high with a pixel per character, so "R.B" puts the pawns at (0, 0)
    // and (0, 2). Characters not named in the chain below become white ground.
    std::string row;
    for (char c : cells) {
        const char* rgba = c == 'R'   ? "\xff\x00\x00\xff"
                           : c == 'B' ? "\x00\x00\xff\xff"
                           : c == 'r' ? "\xff\x80\x80\xff"
                           : c == 'b' ? "\x80\x80\xff\xff"
                                      : "\xff\xff\xff\xff";
        // The length is given because the pixels contain zero bytes. Read as a C string, the blue
        // pawn would be empty and the red pawn one byte long.
        row.append(rgba, 4);
    }
    // In PNG terms, 8 is the bit depth and 6 is the colour type with red, green, blue and alpha,
    // which matches the four bytes per cell.
    return PngBytes::File(static_cast<uint32_t>(cells.size()), 1, 8, 6, {row});
}

// Hostile content gets exactly its own problem lines, each naming its file and field, with no
// follow-on lines and no crash.
TEST(ContentCheck, SpoiledContentGetsOneLinePerProblem) {
    // Far beyond the limit of 64 levels, and deep enough to exhaust the stack of a parser that
    // recurses once per bracket.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    struct Case {
        const char* what;
        std::function<void(const ContentCopy&)> spoil;
        std::vector<std::string> problems;  // each starts with a path under the content folder
    };
    // Each row names one fault, the edit that makes it, and all the lines it may cause. Where a
    // fault could spread, the missing lines matter as much: an empty cell list yields one line
    // about the cells and none about the levels that need them. Positions count from 0 in entries
    // such as levels[0], but from 1 in JSON lines and columns: in the second line of the bad world
    // file, the stray bracket is character 16.
    const Case cases[] = {
        {"game.json nested 200,000 deep",
         [&](const ContentCopy& c) { c.Replace("game.json", "{", "{\"x\": " + deep + ","); },
         {"game.json: is nested deeper than 64 levels of arrays and objects"}},
        {"a world nested 200,000 deep",
         [&](const ContentCopy& c) { c.Write("worlds/meadow.json", deep); },
         {"worlds/meadow.json: is nested deeper than 64 levels of arrays and objects"}},
        {"a world that is not JSON",
         [](const ContentCopy& c) { c.Write("worlds/meadow.json", "{\n  \"levels\": [1,]\n}"); },
         {"worlds/meadow.json: is not valid JSON at line 2, column 16: unexpected ']'; expected "
          "'[', '{', or a literal"}},
        {"levels without pawns, bond or goals",
         [](const ContentCopy& c) {
             // Each image fails at a later step than the one before, and only the first failure of
             // a level is reported. The first has no pawns. The second has pawns four cells apart
             // and also lacks goals, yet only the bond is named. The third has pawns two cells
             // apart, which counts as bonded, so the check gets as far as the goals.
             c.Write("levels/meadow/01.png", LevelRow("..."));
             c.Write("levels/meadow/02.png", LevelRow("R...B"));
             c.Write("levels/meadow/03.png", LevelRow("R.B"));
         },
         {"worlds/meadow.json: levels[0].levelMap: levels/meadow/01.png: has no red pawn (needs "
          "exactly one)",
          "worlds/meadow.json: levels[1].levelMap: levels/meadow/02.png: the red pawn at (0, 0) "
          "and the blue pawn at (0, 4) are not bonded: they must stand two cells apart in a line "
          "or a knight's move apart",
          "worlds/meadow.json: levels[2].levelMap: levels/meadow/03.png: has no red goal and no "
          "blue goal (needs one of each)"}},
        {"the samples world, which game.json does not list",
         [](const ContentCopy& c) { c.Write("levels/samples/01_open_field.png", LevelRow("R.B")); },
         {"worlds/samples.json: levels[0].levelMap: levels/samples/01_open_field.png: has no red "
          "goal and no blue goal (needs one of each)"}},
        {"an empty cell list",
         [](const ContentCopy& c) {
             // Edited as parsed JSON, so the rest of the file stays valid and the empty list is
             // its only fault.
             nlohmann::json cells = nlohmann::json::parse(c.Read("cells.json"));
             cells["cells"] = nlohmann::json::array();
             c.Write("cells.json", cells.dump());
         },
         {"cells.json: field \"cells\" has no cell of role \"red_pawn\" (every level needs one)"}},
        {"a grid id of 2^40",
         [](const ContentCopy& c) {
             // The number is 2^40, while the largest allowed is 2^31 - 1. It must be refused by
             // range and not cut down to an int, since its low 32 bits are all 0, which would pass
             // as a valid id.
             c.Replace("cells.json", "\"gridID\": 8", "\"gridID\": 1099511627776");
         },
         {"cells.json: entry 2 (red_pawn): field \"gridID\" must be a whole number from 0 to "
          "2147483647"}},
        {"one language key missing",
         [](const ContentCopy& c) {
             // The key is renamed rather than removed. The new name is unknown to the game, yet
             // only the missing field is expected in the report.
             c.Replace("languages/en.json", "\"playButton\"", "\"played\"");
         },
         {"languages/en.json: field \"playButton\" is missing"}},
        {"a world field missing",
         [](const ContentCopy& c) {
             c.Replace("worlds/meadow.json", "\"worldNumber\"", "\"number\"");
         },
         {"worlds/meadow.json: worldNumber: is missing"}},
        {"a special-date flag that is not true or false (it stopped the check)",
         [](const ContentCopy& c) {
             c.Replace("palettes/palettes.json", "\"onSpecialDate\": true", "\"onSpecialDate\": 1");
         },
         {"palettes/palettes.json: palettes[12].paletteData.onSpecialDate: must be true or false"}},
        {"a button colour no text reads on (Paper's red accent made a mid grey)",
         [](const ContentCopy& c) {
             c.Replace("palettes/palettes.json", "\"accent\": \"#D62828\"",
                       "\"accent\": \"#777777\"");
         },
         {"palettes/palettes.json: palettes[2].colors.accent: texts on it read at 4.2:1; they "
          "need 4.5:1"}},
        {"a music track cut short, which the game would refuse to stream",
         [](const ContentCopy& c) {
             std::string track = c.Read("audio/music/world2.ogg");
             // The first half keeps the start of the stream intact, so the fault shows only to a
             // check that reads beyond the headers.
             c.Write("audio/music/world2.ogg", track.substr(0, track.size() / 2));
         },
         {"audio/sounds.json: world2.clips[0]: audio/music/world2.ogg cannot be decoded (the Ogg "
          "Vorbis stream is cut short)"}},
        {"a world file name with a newline",
         [](const ContentCopy& c) {
             // The doubled backslash writes the two characters \n into the JSON, which its parser
             // turns into a real newline. The report shows it as \x0a, so that the problem still
             // takes up a single line.
             c.Replace("game.json", "worlds/glacier.json", "worlds/a\\nb.json");
         },
         {"worlds/a\\x0ab.json: cannot be read (No such file or directory)"}},
    };
    for (const Case& c : cases) {
        // A new copy for every case, so that no fault carries over into the next.
        ContentCopy content;
        c.spoil(content);
        std::vector<std::string> expected;
        for (const std::string& line : c.problems) {
            std::string shown = line;
            // Paths after a space are shown from the content folder.
            for (const std::string folder : {"levels/", "audio/"})
                for (size_t at = 0; (at = shown.find(folder, at)) != std::string::npos;
                     at += folder.size())
                    if (at > 0 && shown[at - 1] == ' ') {
                        shown.insert(at, content.root.string() + "/");
                        // Moves past the inserted root and its slash, back to the folder name; the
                        // loop's own step then skips that name too.
                        at += content.root.string().size() + 1;
                    }
            expected.push_back(content.root.string() + "/" + shown);
        }
        EXPECT_EQ(Lines(CheckContent(content.root.string()).problems), Lines(expected)) << c.what;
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
    // Each entry gives only part of the expected line, so the wording around it may change without
    // breaking the test. Several faults share a file, which is why the field is matched too.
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
        {"worlds/only.json", "worldNumber", "is missing"},
        {"palettes/palettes.json", "palettes[1].colors", "gives no colour to wall"},
        {"palettes/palettes.json", "palettes[2].colors",
         "red_pawn and ground differ by 54.5 (4.8 under deuteranopia)"},
        {"texts/won.json", "translations", "no text for fr"},
        {"texts/steps.json", "translations.fr", "lacks the placeholder {steps}"},
        {"game.json", "worlds", "the game needs at least two"},
    };
    for (const Planted& p : planted) {
        // Without a field, the start ends after the file name, and the problem words alone have to
        // tell the line apart.
        std::string start = kBroken + "/" + p.file + ": " + (p.field.empty() ? "" : p.field + ": ");
        int found = 0;
        for (const std::string& line : report.problems)
            if (line.starts_with(start) && line.find(p.problem) != std::string::npos) ++found;
        EXPECT_EQ(found, 1) << start << p.problem;
    }
    // The loop above proves that each planted problem is found; the equal count proves that
    // nothing else is reported. The lambda lists all the lines if the count is off.
    EXPECT_EQ(report.problems.size(), planted.size()) << [&] {
        std::string all;
        for (const std::string& line : report.problems) all += line + "\n";
        return all;
    }();
    EXPECT_FALSE(report.Clean());
    // The world's levels run from levels[0] to levels[4], and levels[1] has no blue pawn and does
    // not decode. The unsolvable level and the repeated board still count.
    EXPECT_EQ(report.levels, 4);  // the level that does not decode is not counted
}

TEST(ContentCheck, AFolderWithoutGameFileSaysSo) {
    // A folder that exists but holds only part of the content, so the missing game.json has to be
    // reported.
    ContentReport report = CheckContent(kBroken + "/levels");
    ASSERT_FALSE(report.problems.empty());
    EXPECT_NE(report.problems.back().find("game.json"), std::string::npos);
}

TEST(PaletteContrast, HexColoursAreReadStrictly) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A colour is a # followed by exactly six or eight hex digits in either case. The short
    // three-digit form and the seven-digit one are refused, as are a missing # and letters beyond
    // F.
    for (const Case& c : {Case{"#FFFFFF", true}, Case{"#ff8000", true}, Case{"#FF800080", true},
                          Case{"FFFFFF", false}, Case{"#FFF", false}, Case{"#GG0000", false},
                          Case{"#FF80008", false}, Case{"", false}})
        EXPECT_EQ(ParseHexColor(c.text).has_value(), c.ok) << c.text;
    SrgbColor orange = *ParseHexColor("#FF8000");
    EXPECT_DOUBLE_EQ(orange.r, 1.0);
    // 0x80 is 128, which gives about 0.502 and not exactly one half; the two ends, 0 and 255, map
    // exactly to 0 and 1.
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
    // The same pair is measured twice: more than 40 apart as given, less than 10 apart once both
    // colours have been through the simulation. This is why contrast has to be checked both ways.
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
    // Each pair carries its own minimum, so the limit is read from the pair and not from one
    // shared number.
    for (const PairContrast& p : pairs) EXPECT_GT(p.normal, p.pair->minimum);
}

}  // namespace
}  // namespace tandem
