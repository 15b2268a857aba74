#pragma once

#include <vector>

#include "engine/input/input_source.hpp"

namespace engine {

// The input source of headless runs: events queued here are delivered at the next poll, in
// order, exactly as a window's would be. Install it with
// `auto& in = engine.Install<InputSource>(std::make_unique<HeadlessInput>());`.
// Positions are window pixels, origin at the bottom left.
class HeadlessInput : public InputSource {
  public:
    HeadlessInput() = default;
    explicit HeadlessInput(ScreenSize size) : size_(size) {}

    void Queue(const InputEvent& event) { queued_.push_back(event); }
    void KeyDown(Key key) { Queue(InputEvent::KeyDown(key)); }
    void KeyUp(Key key) { Queue(InputEvent::KeyUp(key)); }
    void PointerDown(Vec2 p) { Queue(InputEvent::PointerDown(p)); }
    void PointerMove(Vec2 p) { Queue(InputEvent::PointerMove(p)); }
    void PointerUp(Vec2 p) { Queue(InputEvent::PointerUp(p)); }
    void TouchDown(int finger, Vec2 p) { Queue(InputEvent::TouchDown(finger, p)); }
    void TouchMove(int finger, Vec2 p) { Queue(InputEvent::TouchMove(finger, p)); }
    void TouchUp(int finger, Vec2 p) { Queue(InputEvent::TouchUp(finger, p)); }
    void TouchCancel(int finger) { Queue(InputEvent::TouchCancel(finger)); }
    void LoseFocus() { Queue(InputEvent::LostFocus()); }

    // The window size reported to the game (1080 x 1920 unless set).
    void SetScreenSize(ScreenSize size) { size_ = size; }

    // The density and touch screen reported to the game (unknown and none unless set).
    void SetPixelsPerMillimetre(float density) { density_ = density; }
    void SetTouchScreen(bool touch) { touch_ = touch; }
    // The safe-area insets reported to the game (none unless set).
    void SetSafeArea(ScreenInsets insets) { safeArea_ = insets; }

    void Poll(std::vector<InputEvent>& events) override;
    ScreenSize screenSize() const override { return size_; }
    float pixelsPerMillimetre() const override { return density_; }
    bool hasTouchScreen() const override { return touch_; }
    ScreenInsets safeAreaInsets() const override { return safeArea_; }

  private:
    std::vector<InputEvent> queued_;
    ScreenSize size_{1080, 1920};
    float density_ = 0;
    bool touch_ = false;
    ScreenInsets safeArea_;
};

}  // namespace engine
