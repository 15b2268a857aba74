/*
 * Pins down how an event calls its listeners: from the highest position to the lowest, by index
 * into the live list and not a copy. Enabling a listener puts it at the end of that list and
 * disabling takes it out, so a response that switches listeners during a raise changes what the
 * rest of the walk meets. The fixture's `Listen` builds listeners that write their names to
 * `calls`, and the tests read the order from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/headless/headless_runner.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

using engine::LogLevel;

struct GameEventTest : ::testing::Test {
    engine::Engine engine;
    // Declared after `engine` because members are initialised in declaration order and this one is
    // made by the engine.
    GameEvent& event = engine.assets().Create<GameEvent>("WinEvent");
    std::vector<std::string> calls;

    // A listener on its own object, registered with `on` and recording its name when raised.
    GameEventListener& Listen(const std::string& name, GameEvent* on = nullptr) {
        // The scope holds back enabling until it closes, so the listener registers with `event`
        // already set.
        engine::Engine::ConstructionScope scope(engine);
        auto& l = engine.CreateObject(name).AddComponent<GameEventListener>();
        l.event = on ? on : &event;
        l.response.Add([this, name] { calls.push_back(name); });
        return l;
    }
    size_t Registered() const { return event.listeners.size(); }
    bool Holds(size_t i, const GameEventListener& l) const {
        return event.listeners.at(i).get() == &l;
    }
};

TEST_F(GameEventTest, RaiseWithoutListenersDoesNothing) {
    engine::LogCapture log;
    event.Raise();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(GameEventTest, LastRegisteredRunsFirst) {
    Listen("A");
    Listen("B");
    Listen("C");
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(GameEventTest, ListenerIsRegisteredExactlyWhileEnabled) {
    GameEventListener& a = Listen("A");
    GameEventListener& b = Listen("B");
    a.SetEnabled(false);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));

    calls.clear();
    a.SetEnabled(true);  // re-registers at the end: now it runs first
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    calls.clear();
    // Switching off the object disables the component with it, so this unregisters B just as
    // `SetEnabled(false)` did for A.
    b.gameObject().SetActive(false);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(GameEventTest, RegisteringTwiceWarnsAndKeepsOneEntry) {
    GameEventListener& a = Listen("A");
    engine::LogCapture log;
    event.RegisterListener(a);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Listener is already registered"}));
    EXPECT_EQ(Registered(), 1u);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    // Unregistering something that is not registered is silent.
    log.Clear();
    a.SetEnabled(false);
    event.UnregisterListener(a);
    EXPECT_EQ(Registered(), 0u);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(GameEventTest, ListenerDisablingItselfDoesNotDisturbTheWalk) {
    GameEventListener& a = Listen("A");
    GameEventListener& b = Listen("B");
    GameEventListener& c = Listen("C");
    // The walk is at position 1 when B leaves. C slides down from 2 to 1, but the next position is
    // 0, which still holds A, so no listener is skipped or repeated.
    b.response.Add([&b] { b.gameObject().SetActive(false); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    ASSERT_EQ(Registered(), 2u);
    EXPECT_TRUE(Holds(0, a));
    EXPECT_TRUE(Holds(1, c));
}

TEST_F(GameEventTest, ListenerEnabledDuringARaiseWaitsForTheNextOne) {
    Listen("A");
    GameEventListener& b = Listen("B");
    GameEventListener& c = Listen("C");
    c.SetEnabled(false);
    // C lands at position 2, above B at 1, and the walk is already on its way down to 0.
    b.response.Add([&c] { c.SetEnabled(true); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(GameEventTest, RemovingALowerListenerRepeatsTheOneJustNotified) {
    GameEventListener& a = Listen("A");
    Listen("B");
    GameEventListener& c = Listen("C");
    // Removing A leaves B at 0 and C at 1, so the walk going from 2 to 1 meets C once more. The
    // second run changes nothing, as A is already off.
    c.response.Add([&a] { a.SetEnabled(false); });
    engine::LogCapture log;
    event.Raise();
    // C removes A, so C slides into the next position and runs again; A is never reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "C", "B"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(GameEventTest, RemovalsPastTheWalkStopTheRaiseWithAnError) {
    GameEventListener& a = Listen("A");
    GameEventListener& b = Listen("B");
    Listen("C");
    GameEventListener& d = Listen("D");
    // The walk is at position 3. Losing A and B leaves two entries, C at 0 and D at 1, so the next
    // position, 2, is past the end. C is not called although it is still registered.
    d.response.Add([&] {
        a.SetEnabled(false);
        b.SetEnabled(false);
    });
    engine::LogCapture log;
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D"}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{std::string(GameEvent::kRaiseOutOfRange)}));

    // The next raise walks the list as it is now.
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C"}));
}

TEST_F(GameEventTest, NestedRaisesRunDepthFirst) {
    GameEvent& inner = engine.assets().Create<GameEvent>("Inner");
    Listen("A");
    GameEventListener& b = Listen("B");
    Listen("X", &inner);
    // The inner raise runs to its end inside B's response, before the outer walk goes on to A.
    b.response.Add([&inner] { inner.Raise(); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "X", "A"}));
}

TEST_F(GameEventTest, DestroyedListenerLeavesTheList) {
    Listen("A");
    GameEventListener& b = Listen("B");
    engine::HeadlessRunner runner(engine);
    b.gameObject().Destroy();
    // The frame lets the destroy take effect before the list is counted.
    runner.AdvanceFrames(1);
    EXPECT_EQ(Registered(), 1u);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(GameEventTest, DebugTestNamesEventTextAndObject) {
    GameEventListener& a = Listen("Brain");
    engine::LogCapture log;
    a.DebugTest("level won");
    EXPECT_EQ(log.entries(),
              (std::vector<engine::LogEntry>{{LogLevel::Info, "WinEvent to: level won, Brain"}}));
}

TEST_F(GameEventTest, ListenerWithoutAnEventWarnsAndStaysQuiet) {
    engine::LogCapture log;
    {
        engine::Engine::ConstructionScope scope(engine);
        engine.CreateObject("Loose").AddComponent<GameEventListener>();
    }
    // Read after the scope has closed, since the warning comes when the listener is enabled.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"GameEventListener on Loose has no event"}));
}

}  // namespace
}  // namespace tandem
