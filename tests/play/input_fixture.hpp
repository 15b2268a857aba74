/*
 * Gives input tests a ready scene whose pointer and key events are fed by hand and whose move
 * events are noted in one ordered list. A test connects its scheme with WireMoves, feeds events,
 * advances frames and then reads seen.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_source.hpp"

namespace tandem::testing {

using Seen = std::vector<std::string>;

// A headless engine with a 1080 x 1920 screen, a canvas, scripted input and the four move
// requests, whose raises are recorded by name.
struct InputScene {
    engine::Engine engine;
    // A step of 1/64 s is exact in binary, so repeated frames add up without rounding errors.
    engine::HeadlessRunner runner{engine, 1.0f / 64.0f};
    engine::HeadlessInput& input =
        engine.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    // These initialisers run before seen is constructed, so Recorded may only store a pointer to
    // the fixture; no event may be raised until construction is over.
    GameEvent& redForward = Recorded("redForward");
    GameEvent& redBackward = Recorded("redBackward");
    GameEvent& blueForward = Recorded("blueForward");
    GameEvent& blueBackward = Recorded("blueBackward");
    engine::Transform* canvas = nullptr;
    Seen seen;

    InputScene() {
        // The result is dropped: the call is there to bring the input service up, after its source
        // has been installed.
        engine.Get<engine::Input>();
        engine::SceneObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        canvas = &root.transform();
    }
    GameEvent& Recorded(const std::string& name) {
        GameEvent& event = engine.assets().Create<GameEvent>(name);
        engine::Engine::ConstructionScope scope(engine);
        auto& listener = engine.CreateObject(name + " listener").AddComponent<GameEventListener>();
        listener.event = event;
        // The name is copied into the listener, since the argument may be a temporary that is gone
        // before the event is raised.
        listener.response.Add([this, name] { seen.push_back(name); });
        return event;
    }
    template <class T>
    void WireMoves(T& scheme) {
        scheme.redForward = redForward;
        scheme.redBackward = redBackward;
        scheme.blueForward = blueForward;
        scheme.blueBackward = blueBackward;
    }
    void Frames(int n = 1) { runner.AdvanceFrames(n); }
    // The mouse (finger 0) pressed at `from`, moved to `to`, released there; a frame each.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        input.PointerDown(from);
        Frames();
        input.PointerMove(to);
        Frames();
        input.PointerUp(to);
        Frames();
    }
};

}  // namespace tandem::testing
