#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"

namespace engine {

// A 1080 x 1920 screen (one pixel per canvas unit), the headless text shaper and helpers to
// build rectangles and drive the pointer.
struct CanvasTest : ::testing::Test {
    Engine engine;
    HeadlessRunner runner{engine, 1.0f / 64};
    EventSystem& events = engine.Get<EventSystem>();

    CanvasTest() {
        engine.Install<TextShaper>(std::make_unique<HeadlessTextShaper>());
        events.SetScreenSize({1080, 1920});
    }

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

    void PointerAt(Vec2 screen, bool pressed) {
        events.SetPointer({true, screen, pressed});
        runner.AdvanceFrames(1);
    }
    void Tap(Vec2 screen) {
        PointerAt(screen, true);
        PointerAt(screen, false);
    }
};

}  // namespace engine
