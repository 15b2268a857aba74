/*
 * Follows input scripts from text to played events: parsing gives either actions or one error
 * naming the source and line, and InputScriptPlayer then feeds the actions into an engine stepped
 * by a headless runner. The playback tests load a script first, since loading only checks it, and
 * then advance frames and read the effects from Input or from a registered command. A load returns
 * an empty string on success and the error text otherwise.
 */
#include "engine/input/input_script.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script_player.hpp"

namespace engine {
namespace {

TEST(InputScriptParse, ErrorsNameTheFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"key E\n\n# note\nfrobnicate 3\n", "demo.txt:4: unknown command \"frobnicate\""},
        {"key QQ", "demo.txt:1: unknown key \"QQ\""},
        {"key", "demo.txt:1: expected \"key KEY\""},
        {"touch down 10", "demo.txt:1: expected \"touch down X Y [FINGER]\""},
        {"touch sideways 1 2", "demo.txt:1: unknown touch action \"sideways\" (down, move or up)"},
        {"touch up 1 2 -1", "demo.txt:1: finger \"-1\" is not a whole number from 0 to 1000"},
        {"click 1 2 3", "demo.txt:1: expected \"click X Y\""},
        {"click 1 nan", "demo.txt:1: y \"nan\" is not a number"},
        {"click 1x 2", "demo.txt:1: x \"1x\" is not a number"},
        {"wait frames -1",
         "demo.txt:1: frame count \"-1\" is not a whole number from 0 to 100000000"},
        {"wait frames 99999999999",
         "demo.txt:1: frame count \"99999999999\" is not a whole number from 0 to 100000000"},
        {"wait seconds -0.5", "demo.txt:1: seconds \"-0.5\" is negative"},
        {"wait seconds 1e300", "demo.txt:1: seconds \"1e300\" is beyond 86400"},
        {"wait seconds inf", "demo.txt:1: seconds \"inf\" is not a number"},
        {"click 1e39 0", "demo.txt:1: x \"1e39\" is beyond 1000000"},
        // Binary bytes are echoed as escapes, and a long word is cut short.
        {"\x01\xff\x7f", "demo.txt:1: unknown command \"\\x01\\xff\\x7f\""},
        {"key AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "demo.txt:1: unknown key "
         "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...\""},
        {"wait minutes 2", "demo.txt:1: unknown wait \"minutes\" (frames or seconds)"},
        {"wait 3", "demo.txt:1: expected \"wait frames N\" or \"wait seconds S\""},
        {"screenshot a.png", "demo.txt:1: unknown command \"screenshot\""},
    };
    for (const Case& c : cases) {
        InputScriptParse parsed = ParseInputScript(c.text, "demo.txt");
        EXPECT_EQ(parsed.error, c.error) << c.text;
        // An error leaves no actions at all, even when good lines come before the bad one, as "key
        // E" does in the first case.
        EXPECT_TRUE(parsed.script.actions.empty()) << c.text;
    }
}

TEST(InputScriptParse, ReadsEveryActionWithItsLine) {
    // Mixes leading blanks, a CRLF ending, a tab, a trailing comment and a last line without a
    // newline. Key names ignore case here: "e" gives Key::E.
    InputScriptParse parsed = ParseInputScript(
        "  # a comment\r\nkeydown e   # trailing comment\n\tclick 10.5 20\n"
        "touch move 3 4 2\nwait seconds 0.25\nkey Up",
        "ok.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& a = parsed.script.actions;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].kind, ScriptAction::Kind::KeyDown);
    EXPECT_EQ(a[0].key, Key::E);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].kind, ScriptAction::Kind::Click);
    EXPECT_EQ(a[1].position, Vec2(10.5f, 20));
    EXPECT_EQ(a[2].finger, 2);
    EXPECT_DOUBLE_EQ(a[3].seconds, 0.25);
    EXPECT_EQ(a[4].key, Key::UpArrow);
    EXPECT_EQ(a[4].line, 6);
}

TEST(InputScriptParse, FilesThatAreNotScriptsAreNamed) {
    // Reading /dev/zero never comes to an end, so the kind of file has to be settled before its
    // content is read.
    const std::pair<const char*, const char*> cases[] = {
        {"/nonexistent-folder/script.txt", ": cannot be read (No such file or directory)"},
        {"/tmp", ": is a folder, not a file"},
        {"/dev/zero", ": is not an ordinary file (it is a device, pipe or socket)"},
    };
    for (const auto& [path, problem] : cases)
        EXPECT_EQ(LoadInputScript(path).error, std::string(path) + problem);
}

struct ScriptPlayerTest : ::testing::Test {
    Engine engine;
    // Members are set up in the order declared: the engine comes first because all the others are
    // built on it or fetched from it. A frame of 1/64 s is exact in binary, so 32 frames add up to
    // 0.5 s without a rounding error that could shift a wait by one frame.
    HeadlessRunner runner{engine, 1.0f / 64.0f};
    HeadlessInput& source = engine.Install<InputSource>(std::make_unique<HeadlessInput>());
    Input& input = engine.Get<Input>();
    InputScriptPlayer& player = engine.Get<InputScriptPlayer>();
};

TEST_F(ScriptPlayerTest, WaitsCountFramesAndRealSeconds) {
    engine.time().SetTimeScale(0);  // a paused game does not stall the script
    ASSERT_EQ(player.LoadText("key E\nwait frames 3\nkey D\nwait seconds 0.5\nkey Q\n", "t.txt"),
              "");
    std::vector<int64_t> eFrames, dFrames, qFrames;
    // Forty frames reach past the last key, due in frame 36, and past its release in the frame
    // after.
    for (int i = 0; i < 40; ++i) {
        runner.AdvanceFrames(1);
        int64_t frame = engine.time().frameCount();
        if (input.GetKeyDown(Key::E)) eFrames.push_back(frame);
        if (input.GetKeyDown(Key::D)) dFrames.push_back(frame);
        if (input.GetKeyDown(Key::Q)) qFrames.push_back(frame);
        if (frame == 2) {
            EXPECT_FALSE(input.GetKey(Key::E)) << "key releases in the next frame";
        }
    }
    EXPECT_EQ(eFrames, std::vector<int64_t>{1});
    // E is pressed in frame 1, and waiting three frames puts D in frame 1 + 3 = 4.
    EXPECT_EQ(dFrames, std::vector<int64_t>{4});
    EXPECT_EQ(qFrames, std::vector<int64_t>{4 + 32});  // 0.5 s of 1/64 s frames
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, ScriptEventsJoinTheBackendsAndClickReleasesNextFrame) {
    ASSERT_EQ(player.LoadText("click 5 6\n", "c.txt"), "");
    // The backend's key is sent before the frame starts, and must show up in the same frame as the
    // script's click rather than be replaced by it.
    source.KeyDown(Key::A);
    runner.AdvanceFrames(1);
    EXPECT_TRUE(input.GetKeyDown(Key::A));
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_EQ(input.pointerPosition(), Vec2(5, 6));
    // The click still owes its release, so the script counts as unfinished until the next frame
    // has played it.
    EXPECT_FALSE(player.finished());
    runner.AdvanceFrames(1);
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayerTest, BackendCommandsAreCheckedAtLoadAndRunInTheirFrame) {
    std::vector<std::pair<int64_t, std::string>> shots;
    // The first function runs the command in its frame; the second checks the arguments while the
    // script loads and returns an empty string or the problem, which the load error puts after the
    // source, line and command name. The arguments leave out the command name, and this check is
    // what makes args.at(0) valid when the command runs.
    player.RegisterCommand(
        "screenshot",
        [&](const std::vector<std::string>& args) {
            shots.emplace_back(engine.time().frameCount(), args.at(0));
        },
        [](const std::vector<std::string>& args) {
            return args.size() == 1 ? "" : "expected \"screenshot FILE\"";
        });
    EXPECT_EQ(player.LoadText("wait frames 1\nscreenshot\n", "s.txt"),
              "s.txt:2: screenshot: expected \"screenshot FILE\"");
    // A built-in word cannot be registered again. The check function may be left out, as here.
    EXPECT_THROW(player.RegisterCommand("wait", [](auto&) {}), std::invalid_argument);

    ASSERT_EQ(player.LoadText("wait frames 2\nscreenshot out.png\n", "s.txt"), "");
    runner.AdvanceFrames(5);
    // The wait starts in frame 1, so the command runs in frame 1 + 2 = 3, and just once in the
    // five frames advanced.
    EXPECT_EQ(shots, (std::vector<std::pair<int64_t, std::string>>{{3, "out.png"}}));
}

TEST_F(ScriptPlayerTest, LoadsAFileAndKeepsPlayingOnABadOne) {
    auto path = std::filesystem::temp_directory_path() / "tandem_input_script_test.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(path) << "keydown Space\n";
    ASSERT_EQ(player.Load(path.string()), "");
    EXPECT_EQ(player.LoadText("bogus", "bad.txt"), "bad.txt:1: unknown command \"bogus\"");
    runner.AdvanceFrames(1);
    // The failed load left the earlier script in place, so its keydown still plays in the next
    // frame.
    EXPECT_TRUE(input.GetKey(Key::Space));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
