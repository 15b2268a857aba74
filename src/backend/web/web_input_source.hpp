#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input_source.hpp"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace engine {

// Turns the page's touch, mouse and key events (emscripten/html5.h) into the engine's raw input
// events. The first finger down acts as the pointer (the UI's and the first touch, as on the
// desktop); further fingers are touches numbered from 1. Touches keep the page from making
// mouse events of them, so one finger is never reported twice.
class WebInputSource : public InputSource {
  public:
    // Listens on the canvas (pointer and touches) and the window (keys).
    explicit WebInputSource(const char* canvasSelector);
    ~WebInputSource() override;

    // The canvas's size in CSS pixels and in drawing-buffer pixels, read each frame.
    void SetGeometry(int cssWidth, int cssHeight, int pixelWidth, int pixelHeight);
    void Poll(std::vector<InputEvent>& events) override;
    // Whether events have come in since the last Poll (the page then runs a frame for them).
    bool hasPending() const { return !pending_.empty(); }
    ScreenSize screenSize() const override { return {pixelWidth_, pixelHeight_}; }
    // The page's safe-area insets (the notch, rounded corners), in drawing-buffer pixels.
    void SetSafeArea(ScreenInsets insets) { safeArea_ = insets; }
    ScreenInsets safeAreaInsets() const override { return safeArea_; }
    // Touch-first: the page's main pointer is coarse (a finger), read once at start.
    bool hasTouchScreen() const override { return touchFirst_; }
    // Drawing-buffer pixels per millimetre: the page's pixel ratio times the CSS pixels a
    // millimetre holds on such a device (see the .cpp).
    float pixelsPerMillimetre() const override;

    // True once the player has touched, clicked or pressed a key (browsers start sound then).
    bool interacted() const { return interacted_; }

    bool OnTouch(int type, const EmscriptenTouchEvent& event);
    bool OnMouse(int type, const EmscriptenMouseEvent& event);
    bool OnKey(int type, const EmscriptenKeyboardEvent& event);
    void OnBlur();

  private:
    Vec2 Pixels(double cssX, double cssY) const;

    const char* canvas_;
    std::vector<InputEvent> pending_;
    int cssWidth_ = 0, cssHeight_ = 0, pixelWidth_ = 0, pixelHeight_ = 0;
    ScreenInsets safeArea_;
    bool touchFirst_ = false;
    std::optional<long> primaryTouch_;  // the page's identifier of the finger acting as pointer
    std::map<long, int> fingerIds_;
    int nextFingerId_ = 1;
    bool mouseDown_ = false;
    bool interacted_ = false;
};

// The engine key for a KeyboardEvent.code ("KeyA", "Digit1", "ArrowUp", "F5" ...).
Key KeyFromCode(std::string_view code);

}  // namespace engine
