/*
 * Runs the built game binary with real arguments and checks the exit code and the text it prints,
 * so the wording of each message is part of what is tested. Inputs are shipped levels, small PNG
 * files written to a temporary folder, or a copy of the content folder that a test spoils first.
 * Exit code 0 is a finished run, 1 a level that cannot be won, 2 refused input and 3 a solver that
 * reached its state limit. The tests share no state beyond a few helpers and constants, so they
 * can run in any order.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/content_copy.hpp"
#include "support/png_bytes.hpp"
#include "support/temp_dir.hpp"
#include "support/tool_run.hpp"

namespace {

namespace fs = std::filesystem;
// The tool repeats a level's path in its messages just as it was given, so tests build both the
// argument and the expected text from this one string.
const std::string kSamples = std::string(TANDEM_SOURCE_DIR) + "/content/levels/samples";

using testing_support::ToolRun;

// Runs the game binary with `args`.
ToolRun Tandem(const std::vector<std::string>& args) {
    return testing_support::RunTool(TANDEM_BINARY, args);
}

using testing_support::TempDir;

// Writes a PNG of w x h cells and returns its path. The caller must pass exactly w * h * 4 bytes,
// row by row: the image writer gets only a pointer and cannot notice a short buffer.
std::string WritePng(const TempDir& dir, const std::string& name, int w, int h,
                     const std::vector<uint8_t>& rgba) {
    std::string path = dir.File(name);
    // The last argument is the length of a row in bytes: 65 cells give 260.
    stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
    return path;
}

// Five ways of opening a level meet six unusable files, and all 30 runs must give the same message
// for the same file. A command that loaded levels by a route of its own would show up here.
TEST(CommandLineTools, BadLevelFilesGetOneLineAndExitCodeTwo) {
    TempDir dir;
    std::string text = dir.File("text.png");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(text) << "hello";
    // One cell wider than the limit of 64. The picture is all white and so has no pawns either;
    // the expected message shows that the size is checked first.
    std::string huge = WritePng(dir, "huge.png", 65, 2, std::vector<uint8_t>(65 * 2 * 4, 255));
    // Both pawns are missing here, but only the red one is reported, because a level file gets a
    // single line.
    std::string nopawns = WritePng(dir, "white.png", 3, 1, std::vector<uint8_t>(3 * 4, 255));
    struct Case {
        std::string file;
        std::string problem;
    };
    // Each problem starts with its own colon, since it is appended directly to the path. Reading
    // /dev/zero never reaches an end, so the kind of file has to be checked before its bytes are
    // read.
    std::vector<Case> cases = {
        {dir.File("missing.png"), ": cannot be read (No such file or directory)"},
        {text, ": is not a PNG image"},
        {huge, ": is 65 x 2 cells, larger than the largest board of 64 x 64"},
        {nopawns, ": has no red pawn (needs exactly one)"},
        {dir.path.string(), ": is a folder, not a file"},
        {"/dev/zero", ": is not an ordinary file (it is a device, pipe or socket)"},
    };
    for (const auto& c : cases) {
        // The first element names its type so that the compiler can deduce the list; the plain
        // braces after it are then converted to the same type. In the last entry, one frame bounds
        // the run should the level be accepted by mistake.
        for (std::vector<std::string> args : {std::vector<std::string>{"solve", c.file},
                                              {"replay", c.file, "R+"},
                                              {"hint", c.file},
                                              {"code", c.file},
                                              {"--level", c.file, "--headless", "--frames", "1"}}) {
            ToolRun run = Tandem(args);
            EXPECT_EQ(run.exitCode, 2) << args[0] << " " << c.file;
            // The whole output is compared, so an extra line, such as the usage text, fails the
            // test too.
            EXPECT_EQ(run.out, "tandem: " + c.file + c.problem + "\n") << args[0];
        }
    }
}

// The game checks what it loads before it starts: bad content is refused with exit 2 and one line
// per problem, each naming the file and the field (before, each of these started the game).
TEST(CommandLineTools, BadContentStopsTheGameAtStartWithALinePerProblem) {
    using testing_support::ContentCopy;
    using testing_support::PngBytes;
    // Makes a picture one cell high from raw bytes: three cells are 12 bytes, which gives a width
    // of 3.
    auto row = [](const std::string& rgba) {
        return PngBytes::File(static_cast<uint32_t>(rgba.size() / 4), 1, 8, 6, {rgba});
    };
    // The explicit length of 4 is needed because the literals contain zero bytes. Without it red
    // would end after one byte and blue would be empty.
    const std::string ground(4, '\xff'), red("\xff\0\0\xff", 4), blue("\0\0\xff\xff", 4);
    struct Case {
        const char* what;
        std::function<void(const ContentCopy&)> spoil;
        std::vector<std::string> lines;  // after "tandem: CONTENT/"
    };
    const Case cases[] = {
        {"levels without pawns or goals",
         [&](const ContentCopy& c) {
             // The first picture lacks pawns and goals, yet only the pawn is reported; the second
             // has both pawns, so the check gets as far as the goals. Both files are reported in
             // one run, by an index from zero: 05.png is levels[4].
             c.Write("levels/meadow/01.png", row(ground + ground + ground));
             c.Write("levels/meadow/05.png", row(red + ground + blue));
         },
         {"worlds/meadow.json: levels[0].levelMap: CONTENT/levels/meadow/01.png: has no red pawn "
          "(needs exactly one)",
          "worlds/meadow.json: levels[4].levelMap: CONTENT/levels/meadow/05.png: has no red goal "
          "and no blue goal (needs one of each)"}},
        {"a grid id of 2^40",
         [](const ContentCopy& c) {
             // The low 32 bits of 2^40 are all zero, so an id narrowed before the check would
             // become 0 and pass as valid. The range has to be tested on the full number.
             c.Replace("cells.json", "\"gridID\": 9", "\"gridID\": 1099511627776");
         },
         {"cells.json: entry 3 (blue_pawn): field \"gridID\" must be a whole number from 0 to "
          "2147483647"}},
        {"one language key missing",
         [](const ContentCopy& c) {
             // Renaming the key leaves one key missing and one unknown. Only the missing one is
             // expected in the output.
             c.Replace("languages/en.json", "\"playButton\"", "\"played\"");
         },
         {"languages/en.json: field \"playButton\" is missing"}},
        {"a world nested 100,000 deep",
         [](const ContentCopy& c) {
             // The brackets are balanced, so depth is the only complaint to make about the
             // nesting. A recursive parser without a limit could run out of stack on such input.
             c.Write("worlds/castle.json", std::string(100000, '[') + std::string(100000, ']'));
         },
         {"worlds/castle.json: is nested deeper than 64 levels of arrays and objects"}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the damage of one case out of the lines expected from
        // the next.
        ContentCopy content;
        c.spoil(content);
        const std::string root = content.root.string();
        std::string expected;
        for (std::string line : c.lines) {
            // The 7 characters of the placeholder are replaced and its slash stays, so
            // "CONTENT/levels" becomes the root followed by "/levels". The loop takes each line by
            // value because of this edit.
            if (size_t at = line.find("CONTENT/"); at != std::string::npos)
                line.replace(at, 7, root);
            expected += "tandem: " + root + "/" + line + "\n";
        }
        ToolRun run = Tandem({"--headless", "--content", root, "--frames", "1"});
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(run.out, expected) << c.what;
    }
}

// Every refusal of the command line is one line naming the word at fault, then the usage line.
TEST(CommandLineTools, BadOptionsAreRefusedWithTheUsageLine) {
    // Values are tried both as a separate word and after "=". A following "-1" is taken as the
    // value of --frames and then refused, while "--headless" after --screenshot counts as a
    // missing value. The long seed is above the largest 64-bit number, about 1.8e19, so it must be
    // refused rather than wrapped.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames", "-1"}, "--frames needs a whole number from 0 to 100000000, not \"-1\""},
        {{"--frames", "abc"}, "--frames needs a whole number from 0 to 100000000, not \"abc\""},
        {{"--frames=1e99"}, "--frames needs a whole number from 0 to 100000000, not \"1e99\""},
        {{"--seed", "99999999999999999999"},
         "--seed needs a whole number of 0 or more, not \"99999999999999999999\""},
        {{"--frames"}, "--frames needs N"},
        {{"--window", "390"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not \"390\""},
        {{"--window=0x844"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not \"0x844\""},
        {{"--window", "390x844x2"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not \"390x844x2\""},
        {{"--safe-area", "47,0,34"},
         "--safe-area needs TOP,RIGHT,BOTTOM,LEFT in pixels, each from 0 to 8192, not "
         "\"47,0,34\""},
        {{"--safe-area=47,0,-3,0"},
         "--safe-area needs TOP,RIGHT,BOTTOM,LEFT in pixels, each from 0 to 8192, not "
         "\"47,0,-3,0\""},
        {{"--screenshot", "--headless"}, "--screenshot needs FILE"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--scene", "no-such-scene", "--headless"},
         "--scene: there is no scene named \"no-such-scene\" (there are: showcase, editor)"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"store", "foo"}, "unexpected argument \"foo\""},
        {{"check", "a", "b"}, "unexpected argument \"b\""},
        {{"generate", "--size", "4x4", "x"}, "unexpected argument \"x\""},
        {{"--autoplay", "--level", "x.png"},
         "--autoplay plays the whole game; it takes no --level"},
        {{"--autoplay", "--scene", "showcase"},
         "--autoplay plays the whole game; it takes no --scene"},
    };
    for (const auto& [args, problem] : cases) {
        ToolRun run = Tandem(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        // Only the first line is compared in full. If there is no newline, find gives npos and
        // substr returns the whole output.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "tandem: " + problem) << args[0];
        // The leading newline in the search text proves that the usage starts a line of its own
        // after the problem.
        EXPECT_NE(run.out.find("\nusage: tandem ["), std::string::npos) << run.out;
    }
}

// Headless and windowed runs refuse the same scripts, before the run starts.
TEST(CommandLineTools, BadScriptsAreRefusedHeadlessToo) {
    TempDir dir;
    std::string script = dir.File("s.txt");
    std::ofstream(script) << "wait seconds 1e300\n";
    // The level itself is good, which leaves the script as the only thing to refuse.
    std::string level = kSamples + "/01_open_field.png";
    // A fault inside the script is reported with its line number, counted from 1; a script that
    // cannot be opened has only its path.
    const std::pair<std::string, std::string> cases[] = {
        {script, script + ":1: seconds \"1e300\" is beyond 86400"},
        {dir.File("none.txt"),
         dir.File("none.txt") + ": cannot be read (No such file or directory)"},
        {dir.path.string(), dir.path.string() + ": is a folder, not a file"},
    };
    for (const auto& [file, error] : cases) {
        ToolRun run = Tandem({"--level", level, "--headless", "--frames", "1", "--script", file});
        EXPECT_EQ(run.exitCode, 2) << file;
        EXPECT_EQ(run.out, "tandem: " + error + "\n");
    }
}

// A headless script takes the commands a windowed one does: "quit" ends the run (it was refused
// as an unknown command), the rest of the script unplayed.
TEST(CommandLineTools, AHeadlessScriptMayQuit) {
    TempDir dir;
    std::string script = dir.File("quit.txt");
    // No --frames is passed, so the run must end through "quit"; otherwise it would go on into a
    // wait of 100000000 frames.
    std::ofstream(script) << "wait frames 2\nkey R\nquit\nwait frames 100000000\n";
    ToolRun run =
        Tandem({"--level", kSamples + "/01_open_field.png", "--headless", "--script", script});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // A message about the command would contain the word, and so would any message naming the
    // script, which is called quit.txt.
    EXPECT_EQ(run.out.find("quit"), std::string::npos) << run.out;
}

// A verdict either way is a result, not an error: 0 with the shortest solution, 1 for a level
// proved unsolvable.
TEST(CommandLineTools, SolvePrintsTheOptimumOrUnsolvable) {
    ToolRun solved = Tandem({"solve", kSamples + "/03_fragile_and_walls.png"});
    EXPECT_EQ(solved.exitCode, 0);
    // The length of the solution is fixed at 11, while the moves that follow are left open.
    EXPECT_TRUE(solved.out.starts_with("optimum 11\nmoves ")) << solved.out;

    TempDir dir;
    // Red and blue pawns bonded, no goals at all.
    std::vector<uint8_t> px = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255};
    ToolRun unsolvable = Tandem({"solve", WritePng(dir, "nogoals.png", 3, 1, px)});
    EXPECT_EQ(unsolvable.exitCode, 1);
    EXPECT_EQ(unsolvable.out, "unsolvable\n");
}

// Giving up has an exit code of its own, so that a caller cannot mistake it for "unsolvable",
// which is 1. The same level stops at 5 states and is solved within 1000.
TEST(CommandLineTools, SolveGivesUpAtItsStateLimitWithExitCodeThree) {
    const std::string level = kSamples + "/03_fragile_and_walls.png";
    ToolRun capped = Tandem({"solve", level, "--max-states", "5"});
    EXPECT_EQ(capped.exitCode, 3);
    // Not a verdict: nothing on stdout, one line on stderr (not a terminal: no progress line).
    EXPECT_TRUE(capped.out.starts_with("tandem solve: " + level + ": gave up after 5 states"))
        << capped.out;
    EXPECT_TRUE(capped.out.ends_with("raise --max-states (now 5) to search further\n"))
        << capped.out;
    EXPECT_EQ(std::count(capped.out.begin(), capped.out.end(), '\n'), 1) << capped.out;
    ToolRun roomy = Tandem({"solve", level, "--max-states", "1000"});
    EXPECT_EQ(roomy.exitCode, 0) << roomy.out;
    // Zero is refused along with negative numbers and words, so it cannot serve as a way to say
    // "no limit".
    for (const char* bad : {"0", "-1", "many"}) {
        ToolRun refused = Tandem({"solve", level, "--max-states", bad});
        EXPECT_EQ(refused.exitCode, 2) << bad;
    }
}

// Covers the printed form of a replay, the final state of the goals, undo, and words that are not
// moves.
TEST(CommandLineTools, ReplayPrintsEachMoveTheGridAndTheGoals) {
    ToolRun run = Tandem({"replay", kSamples + "/02_door_and_switch.png", "R-", "B-"});
    EXPECT_EQ(run.exitCode, 0);
    // The cell (-1, -1) marks a refused move. Replay carries on with the next one and still exits
    // with 0, and the grid is printed once, after the last move.
    EXPECT_EQ(run.out,
              "R- (-1, -1)\n"
              "B- (2, 0)\n"
              "Grid:\n"
              "1, 0, 1, 1, 1, 1, \n"
              "1, 0, 1, 1, 1, 1, \n"
              "9, 5, 8, 1, 1, 1, \n"
              "1, 5, 1, 1, 1, 1, \n"
              "1, 5, 0, 1, 5, 1, \n"
              "1, 1, 1, 1, 1, 1, \n"
              "goals red=0 blue=0\n");
    // The goals line is the final board: on the first meadow level B- R- wins, and R+ then
    // takes the red pawn off its goal again.
    const std::string meadow = std::string(TANDEM_SOURCE_DIR) + "/content/levels/meadow/01.png";
    const std::pair<std::vector<std::string>, std::string> goals[] = {
        {{"B-", "R-"}, "goals red=1 blue=1\n"},
        {{"B-", "R-", "R+"}, "goals red=0 blue=1\n"},
        {{"B-"}, "goals red=0 blue=1\n"},
    };
    for (const auto& [moves, line] : goals) {
        std::vector<std::string> args = {"replay", meadow};
        args.insert(args.end(), moves.begin(), moves.end());
        ToolRun played = Tandem(args);
        EXPECT_EQ(played.exitCode, 0);
        EXPECT_TRUE(played.out.ends_with(line)) << played.out;
    }
    // U undoes the last accepted move; with nothing to undo it is refused and changes nothing.
    ToolRun undone = Tandem({"replay", meadow, "U", "B-", "U"});
    EXPECT_EQ(undone.exitCode, 0);
    EXPECT_TRUE(undone.out.starts_with("U refused: nothing to undo\nB- (3, 1)\nU (3, 0)\n"))
        << undone.out;
    // Comparing from "Grid:" onward leaves out the lines for the moves and covers both grid and
    // goals, which must equal those of a replay without moves. If the word were missing, substr
    // would throw and fail the test.
    EXPECT_EQ(undone.out.substr(undone.out.find("Grid:")),
              Tandem({"replay", meadow}).out.substr(Tandem({"replay", meadow}).out.find("Grid:")));
    // A word that is no move at all ends with 2, unlike a proper move that the board refuses.
    // Moves are counted from 1 in the message.
    ToolRun bad = Tandem({"replay", kSamples + "/02_door_and_switch.png", "R*"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out,
              "tandem replay: move 1, \"R*\", is not a move (moves are R+ R- B+ B-, and U "
              "undoes)\n");
}

// The hint after some moves: the next move and the moves left, "won", "stuck" (exit 1), or
// exit 3 at the solver's limit; U undoes the last accepted move.
TEST(CommandLineTools, HintPrintsTheNextMoveOrWhyThereIsNone) {
    const std::string meadow = std::string(TANDEM_SOURCE_DIR) + "/content/levels/meadow/01.png";
    struct Case {
        std::vector<std::string> moves;
        int exitCode;
        std::string out;
    };
    // The number after the hint is how many moves are left, counting the hinted one: 2 at the
    // start, 1 after B-, then "won". Undoing the winning move brings back the hint of the step
    // before. An undo with nothing to take back is reported, but the hint still follows and the
    // exit code stays 0.
    const Case cases[] = {
        {{}, 0, "hint B- 2\n"},
        {{"B-"}, 0, "hint R- 1\n"},
        {{"B-", "R-"}, 0, "won\n"},
        {{"B-", "R-", "U"}, 0, "hint R- 1\n"},
        {{"U"}, 0, "tandem hint: move 1, U, is refused: nothing to undo\nhint B- 2\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"hint", meadow};
        args.insert(args.end(), c.moves.begin(), c.moves.end());
        ToolRun run = Tandem(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        EXPECT_EQ(run.out, c.out);
    }
    TempDir dir;
    // Bonded pawns and no goals: nothing to win.
    std::vector<uint8_t> px = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255};
    ToolRun stuck = Tandem({"hint", WritePng(dir, "nogoals.png", 3, 1, px)});
    EXPECT_EQ(stuck.exitCode, 1);
    EXPECT_EQ(stuck.out, "stuck\n");
    // Too few states for an answer must give 3, not the 1 that means stuck.
    ToolRun capped = Tandem({"hint", kSamples + "/03_fragile_and_walls.png", "--max-states", "3"});
    EXPECT_EQ(capped.exitCode, 3) << capped.out;
}

// A level's code gives its image back cell for cell; a bad code is one line and exit 2.
TEST(CommandLineTools, CodeWritesALevelAsTextAndBack) {
    const std::string level = kSamples + "/04_every_cell.png";
    ToolRun code = Tandem({"code", level});
    // These two checks are assertions because the code is cut out of this output below: on empty
    // output, size() - 1 would wrap around.
    ASSERT_EQ(code.exitCode, 0) << code.out;
    ASSERT_EQ(std::count(code.out.begin(), code.out.end(), '\n'), 1) << code.out;
    // Drops the closing newline, leaving the bare code to pass as an argument.
    const std::string text = code.out.substr(0, code.out.size() - 1);
    TempDir dir;
    const std::string back = dir.File("back.png");
    ToolRun decoded = Tandem({"code", "--decode", text, "--out", back});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.out;
    // The round trip is checked twice: the decoded picture must encode to the same text, and a
    // move played on it must give the same result as on the original level.
    EXPECT_EQ(Tandem({"code", back}).out, code.out);
    EXPECT_EQ(Tandem({"replay", back, "R+"}).out, Tandem({"replay", level, "R+"}).out);
    // Six characters are enough to be recognised as a code but not to hold the level, so the
    // message is about the length.
    ToolRun bad = Tandem({"code", "--decode", text.substr(0, 6), "--out", back});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.starts_with("tandem: level code: cut short")) << bad.out;
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1) << bad.out;
    // The first character of a code is its version. Changing only that one to 7 must be refused
    // before the rest is used.
    ToolRun played = Tandem({"--level-code", "7" + text.substr(1), "--headless", "--frames", "1"});
    EXPECT_EQ(played.exitCode, 2);
    EXPECT_TRUE(played.out.starts_with("tandem: level code: version 7 is unknown")) << played.out;
    // The unchanged code starts the game, which shows that the refusal above came from the version
    // alone.
    EXPECT_EQ(Tandem({"--level-code", text, "--headless", "--frames", "5"}).exitCode, 0);
}

}  // namespace
