#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"

namespace engine {

// A 1080 x 1920 headless window (one pixel per canvas unit) with its input source, the headless
// text shaper, and helpers to build rectangles and drive the mouse.
struct CanvasTest : ::testing::Test {
    Engine engine;
    HeadlessRunner runner{engine, 1.0f / 64};
    HeadlessInput& input = engine.Install<InputSource>(std::make_unique<HeadlessInput>());
    EventSystem& events = engine.Get<EventSystem>();

    CanvasTest() { engine.Install<TextShaper>(std::make_unique<HeadlessTextShaper>()); }

    void SetScreen(int width, int height) { input.SetScreenSize({width, height}); }

    Canvas& MakeCanvas(const std::string& name = "canvas", int sortingOrder = 0) {
        SceneObject& o = engine.CreateObject(name);
        Canvas& c = o.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        return c;
    }

    // A fixed-size rectangle anchored at its parent's centre.
    RectTransform& MakeRect(const std::string& name, Transform& parent, Vec2 position = {},
                            Vec2 size = {100, 100}) {
        SceneObject& o = engine.CreateObject(name, &parent);
        RectTransform& r = o.AddComponent<RectTransform>();
        r.sizeDelta = size;
        r.SetAnchoredPosition(position);
        return r;
    }

    // Screen point of a canvas-centred position on the default screen.
    static Vec2 Screen(Vec2 fromCentre) { return {540 + fromCentre.x, 960 + fromCentre.y}; }

    // One frame each.
    void MoveTo(Vec2 screen) {
        input.PointerMove(screen);
        runner.AdvanceFrames(1);
    }
    void Down(Vec2 screen) {
        input.PointerDown(screen);
        runner.AdvanceFrames(1);
    }
    void Up(Vec2 screen) {
        input.PointerUp(screen);
        runner.AdvanceFrames(1);
    }
    void Tap(Vec2 screen) {
        Down(screen);
        Up(screen);
    }
};

}  // namespace engine
