#pragma once

#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace engine {

// The window's size in pixels; zero when unknown.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Strips along the window's edges that the game should not put anything important under (a
// notch, rounded corners, a system bar), in pixels; all zero where the platform has none.
struct ScreenInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// What a backend implements to feed input: install it with
// `engine.Install<InputSource>(std::make_unique<MySource>(...))`. The Input subsystem calls Poll
// once a frame, in the input stage, and turns the raw events into that frame's key, pointer and
// touch state. Further sources (a script player) can be added with Input::AddSource; they are
// polled after the installed one.
class InputSource : public Subsystem, public Trackable {
  public:
    // Appends every event since the last poll, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    // The window's drawable size; a source without a window of its own reports zero.
    virtual ScreenSize screenSize() const { return {}; }
    // The window's safe-area insets.
    virtual ScreenInsets safeAreaInsets() const { return {}; }
    // The screen's density in pixels per millimetre; zero when unknown.
    virtual float pixelsPerMillimetre() const { return 0; }
    // Whether the device is played mainly by touch (a phone or a tablet, not a laptop that
    // merely has a touch screen): the game then starts new players on a touch scheme.
    virtual bool hasTouchScreen() const { return false; }
};

}  // namespace engine
