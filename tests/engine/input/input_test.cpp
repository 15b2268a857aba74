/*
 * Drives the input stage through whole frames and checks what game code reads back: touches and
 * their phases, key edges, the pointer, the screen size and the last device. Events come from a
 * HeadlessInput installed as the engine's source, or from a script player, and show in Input once
 * the next Frame() has run, so each check on them belongs to the frame just before it. The last
 * two tests do without the fixture: one runs an engine with no source, the other only converts key
 * names.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// Records what game code sees in Update: the key-down flag of E and the first touch's phase.
struct Probe : Component {
    // One entry for each Update, so the length also tells in how many frames the probe ran.
    std::vector<bool> eDown;
    std::vector<int> touchCounts;
    void Update() override {
        Input& input = engine().Get<Input>();
        eDown.push_back(input.GetKeyDown(Key::E));
        touchCounts.push_back(input.touchCount());
    }
};

struct InputTest : ::testing::Test {
    Engine engine;
    // Members are built in the order they are declared, so the engine has to stay above the runner
    // and the source. A step of 1/64 s is a power of two and adds up without rounding.
    HeadlessRunner runner{engine, 1.0f / 64.0f};
    // The engine takes over the source; this reference is what the tests feed events through.
    HeadlessInput& source = engine.Install<InputSource>(std::make_unique<HeadlessInput>());
    Input& input = engine.Get<Input>();

    void Frame() { runner.AdvanceFrames(1); }
    // at() checks the index, so a missing touch throws and fails the test instead of reading past
    // the end.
    TouchPhase FirstPhase() const { return input.touches().at(0).phase; }
};

TEST_F(InputTest, ScriptedTouchBeginsMovesAndEndsOnConsecutiveFrames) {
    auto& player = engine.Get<InputScriptPlayer>();
    // LoadText returns its error text, and an empty string means the script was taken. Each "wait
    // frames 1" puts what follows into the next frame: down in frame 1, move in frame 2, nothing
    // in frame 3, up in frame 4.
    ASSERT_EQ(player.LoadText("touch down 100 200\n"
                              "wait frames 1\n"
                              "touch move 100 260\n"
                              "wait frames 1\n"
                              "wait frames 1\n"
                              "touch up 90 300\n",
                              "swipe.txt"),
              "");
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(FirstPhase(), TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 200));
    EXPECT_EQ(input.GetTouch(0).fingerId, Input::kPointerFingerId);
    EXPECT_TRUE(input.pointerWentDown());
    Frame();
    EXPECT_EQ(FirstPhase(), TouchPhase::Moved);
    // From (100, 200) to (100, 260) since the frame before.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 60));
    Frame();
    // The two waits in a row leave this frame without an event; the touch stays listed, with a
    // zero delta.
    EXPECT_EQ(FirstPhase(), TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
    Frame();
    EXPECT_EQ(FirstPhase(), TouchPhase::Ended);
    // The release brings its own position, so the touch ends at (90, 300) and not at the last
    // move's (100, 260).
    EXPECT_EQ(input.GetTouch(0).position, Vec2(90, 300));
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_TRUE(player.finished());
    // An ended touch is listed for one frame and dropped in the next.
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

// All three events arrive before a single frame. The first frame shows only the press, still at
// (10, 20), so the move is held back along with the release; both show in the second frame.
// Without this, game code that looks for a press once a frame would miss a quick tap.
TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
    source.PointerDown({10, 20});
    source.PointerMove({12, 20});
    source.PointerUp({12, 20});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(FirstPhase(), TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 20));
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_FALSE(input.pointerWentUp());
    Frame();
    EXPECT_EQ(FirstPhase(), TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(12, 20));
    EXPECT_TRUE(input.pointerWentUp());
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, HeldKeyIsDownOnlyInTheFrameItWentDown) {
    auto& probe = engine.CreateObject("probe").AddComponent<Probe>();
    source.KeyDown(Key::E);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::E));
    EXPECT_TRUE(input.GetKey(Key::E));
    source.KeyDown(Key::E);  // a repeat from the platform is not a new press
    Frame();
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::E));
    EXPECT_TRUE(input.GetKey(Key::E));
    // A release and a press of different keys in one frame must both be seen.
    source.KeyUp(Key::E);
    source.KeyDown(Key::Q);
    Frame();
    EXPECT_FALSE(input.GetKey(Key::E));
    EXPECT_TRUE(input.GetKeyUp(Key::E));
    EXPECT_TRUE(input.GetKeyDown(Key::Q));
    EXPECT_FALSE(input.GetKeyDown(Key::D));
    // Update sees the state of its own frame: the input stage runs first.
    EXPECT_EQ(probe.eDown, (std::vector<bool>{true, false, false, false}));
}

TEST_F(InputTest, SecondFingerAndLostFocus) {
    source.PointerDown({100, 100});
    source.KeyDown(Key::Space);
    Frame();
    source.TouchDown(1, {900, 100});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The first finger had no event in this frame, so it has gone from Began to Stationary while
    // the second one begins.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    // Losing focus ends everything held: both touches are listed once more as Canceled, and Space
    // reads as up though no KeyUp was sent.
    source.LoseFocus();
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_FALSE(input.pointerWentUp());  // a cancelled press is no click
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MissingTouchIsAnErrorAndANeutralTouch) {
    LogCapture log;
    Frame();
    // No touch exists after an empty frame, so index 0 is already out of range. The caller still
    // gets a Touch it can read, marked by finger -1 and Canceled, and the error goes to the
    // captured log.
    Touch t = input.GetTouch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Input.GetTouch: there is no touch 0 (touch count 0)"}));
}

TEST_F(InputTest, ScreenSizeComesFromTheInstalledSource) {
    EXPECT_EQ(input.screenWidth(), 1080);
    EXPECT_EQ(input.screenHeight(), 1920);
    // No frame runs between this change and the reads below, so a new size counts at once, unlike
    // queued events.
    source.SetScreenSize({540, 960});
    EXPECT_EQ(input.screenWidth(), 540);
    EXPECT_EQ(input.screenHeight(), 960);
}

// The last key going down or press beginning names the device; ups, moves and unknown keys
// leave it as it was.
TEST_F(InputTest, LastDeviceFollowsTheLastKeyOrPress) {
    EXPECT_EQ(input.lastDevice(), InputDevice::None);
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        InputDevice expected;
    };
    // The cases share one Input and build on each other, so their order matters: the key going up
    // expects Mouse only because the click before it set that. The first finger's case releases
    // the mouse's press first, so that its own PointerDown begins a new one.
    const Case cases[] = {
        {"a key", {InputEvent::KeyDown(Key::E)}, InputDevice::Keyboard},
        {"a gamepad's key",
         {InputEvent::KeyDown(Key::Q, InputDevice::Gamepad)},
         InputDevice::Gamepad},
        {"a click", {InputEvent::PointerDown({5, 5})}, InputDevice::Mouse},
        {"a key going up", {InputEvent::KeyUp(Key::E)}, InputDevice::Mouse},
        {"a screen's first finger",
         {InputEvent::PointerUp({5, 5}), InputEvent::PointerDown({5, 5}, InputDevice::Touch)},
         InputDevice::Touch},
        {"a key the game does not read", {InputEvent::KeyDown(Key::None)}, InputDevice::Touch},
        {"the mouse moving", {InputEvent::PointerMove({9, 9})}, InputDevice::Touch},
        {"a key again", {InputEvent::KeyDown(Key::A)}, InputDevice::Keyboard},
        {"a second finger", {InputEvent::TouchDown(1, {7, 7})}, InputDevice::Touch},
    };
    for (const Case& c : cases) {
        for (const InputEvent& event : c.events) source.Queue(event);
        Frame();
        // A second frame lets events held back from the first, as a tap's release is, arrive
        // before the check.
        Frame();
        EXPECT_EQ(input.lastDevice(), c.expected) << c.what;
    }
}

TEST(InputWithoutSource, RunsWithTheReferenceScreenAndNoInput) {
    Engine engine;
    Input& input = engine.Get<Input>();
    HeadlessRunner(engine).AdvanceFrames(2);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.screenHeight(), Input::kDefaultScreen.height);
}

TEST(KeyNames, ReadBackWhatTheyWrite) {
    // Starts at 1, leaving out the value 0. Each value up to kKeyCount - 1 needs a name of its
    // own: if two keys shared one, it could read back as only one of them and the other would fail
    // here.
    for (int k = 1; k < kKeyCount; ++k) {
        auto key = static_cast<Key>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("e"), Key::E);
    EXPECT_EQ(KeyFromName("f12"), Key::F12);
    EXPECT_EQ(KeyFromName("return"), Key::Enter);
    // The whole name has to match: "F13" is not read as F1, nor "EE" as E.
    EXPECT_EQ(KeyFromName("F13"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
    EXPECT_EQ(KeyFromName("EE"), std::nullopt);
}

}  // namespace
}  // namespace engine
