/*
 * Checks that the keyboard component turns key presses into move requests: one for a new press,
 * none while the key is held, and at most one in a frame. A test changes keys, runs a frame
 * through Frame and compares the names heard. Input starts off, so PlayerReady(true) has to come
 * before any request is expected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_source.hpp"
#include "play/pc_input.hpp"

namespace tandem {
namespace {

using engine::Key;
using Seen = std::vector<std::string>;

struct PCInputTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine, 1.0f / 64.0f};
    // The engine takes over the source; this reference stays behind so that tests can press and
    // release keys.
    engine::HeadlessInput& keys =
        engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    Seen seen;
    PCInput* input = nullptr;

    PCInputTest() {
        engine.Get<engine::Input>();  // polled from the first frame on
        engine::Engine::ConstructionScope scope(engine);
        auto& o = engine.CreateObject("keyboard");
        input = &o.AddComponent<PCInput>();
        // Member pointers let one loop fill all four fields. The first entry spells out std::pair
        // so that the braces after it take the same type.
        for (auto [field, name] : {std::pair{&PCInput::redForward, "redForward"},
                                   {&PCInput::redBackward, "redBackward"},
                                   {&PCInput::blueForward, "blueForward"},
                                   {&PCInput::blueBackward, "blueBackward"}}) {
            auto& event = engine.assets().Create<GameEvent>(name);
            input->*field = &event;
            auto& listener = o.AddComponent<GameEventListener>();
            listener.event = &event;
            listener.response.Add([this, name] { seen.push_back(name); });
        }
    }
    // Clears the list first, so the result holds what was raised in this one frame and nothing
    // from earlier ones.
    Seen Frame() {
        seen.clear();
        runner.AdvanceFrames(1);
        return seen;
    }
};

TEST_F(PCInputTest, EachKeyRaisesItsRequestOnceWhenPressed) {
    input->PlayerReady(true);
    const std::pair<Key, const char*> table[] = {{Key::E, "redForward"},
                                                 {Key::D, "redBackward"},
                                                 {Key::Q, "blueForward"},
                                                 {Key::A, "blueBackward"}};
    for (auto [key, name] : table) {
        keys.KeyDown(key);
        EXPECT_EQ(Frame(), Seen{name});
        EXPECT_EQ(Frame(), Seen{}) << "held, not pressed again";
        // The release gets a frame of its own, so the next key is pressed with no other key down.
        keys.KeyUp(key);
        Frame();
    }
}

TEST_F(PCInputTest, HoldingEThenPressingQCountsEachPressOnce) {
    input->PlayerReady(true);
    keys.KeyDown(Key::E);
    EXPECT_EQ(Frame(), Seen{"redForward"});
    Frame();
    // E is still down here, so a component that looked at held keys instead of new presses would
    // raise redForward again.
    keys.KeyDown(Key::Q);
    EXPECT_EQ(Frame(), Seen{"blueForward"});
    EXPECT_EQ(Frame(), Seen{});
}

TEST_F(PCInputTest, OneRequestPerFrameInKeyOrder) {
    input->PlayerReady(true);
    // Pressed in the order A, D, E within one frame, yet only the request of E is raised: the
    // component's own key order decides, not the order of pressing.
    keys.KeyDown(Key::A);
    keys.KeyDown(Key::D);
    keys.KeyDown(Key::E);
    EXPECT_EQ(Frame(), Seen{"redForward"});
    EXPECT_EQ(Frame(), Seen{}) << "the other presses are gone with their frame";
}

TEST_F(PCInputTest, KeysAreIgnoredWhileInputIsOff) {
    EXPECT_FALSE(input->canMove);
    keys.KeyDown(Key::E);
    EXPECT_EQ(Frame(), Seen{});
    input->PlayerReady(true);
    EXPECT_EQ(Frame(), Seen{}) << "a key held since before is no new press";
    input->PlayerReady(false);
    // Q is a fresh press, unlike the held E, so silence here shows that input was turned off
    // again.
    keys.KeyDown(Key::Q);
    EXPECT_EQ(Frame(), Seen{});
}

}  // namespace
}  // namespace tandem
