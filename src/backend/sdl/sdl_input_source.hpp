#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input_source.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Turns SDL's events into the engine's raw input events: key downs and ups, the mouse as the UI
// pointer (and so the first touch), further fingers of a touch screen as touches from id 1, and
// gamepads whose shoulder buttons and triggers stand for the four move keys. The desktop runner
// hands it every event it polls; the Input subsystem collects them once a frame.
class SdlInputSource : public InputSource {
  public:
    // Window size in SDL's coordinates and in drawable pixels (they differ on HiDPI screens).
    struct Geometry {
        int windowWidth = 0, windowHeight = 0;
        int pixelWidth = 0, pixelHeight = 0;
    };

    SdlInputSource() = default;
    ~SdlInputSource() override;

    void SetGeometry(const Geometry& geometry) { geometry_ = geometry; }
    // Takes one SDL event; those that mean nothing to input are ignored.
    void Handle(const SDL_Event& event);

    void Poll(std::vector<InputEvent>& events) override;
    ScreenSize screenSize() const override { return {geometry_.pixelWidth, geometry_.pixelHeight}; }
    // Insets to pretend (a desktop window has none of its own), in drawable pixels.
    void SetSafeArea(ScreenInsets insets) { safeArea_ = insets; }
    ScreenInsets safeAreaInsets() const override { return safeArea_; }

    int gamepadCount() const { return static_cast<int>(pads_.size()); }

  private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::string name;
        std::set<Key> held;  // the move keys this pad holds down
    };

    Vec2 PointerPixels(int x, int y) const;
    Vec2 FingerPixels(float x, float y) const;
    void Press(Key key, bool down, InputDevice from = InputDevice::Keyboard);
    void HandleFinger(const SDL_Event& event);
    void PadPress(Pad& pad, Key key, bool down);
    // A trigger or a stick's vertical axis moved.
    void HandleTrigger(Pad& pad, int axis, int value);
    // One key driven by an axis value: pressed past half the travel, released below a third.
    void HandleAxisKey(Pad& pad, Key key, int value);
    void OpenPad(int deviceIndex);
    void ClosePad(int instanceId);

    Geometry geometry_;
    ScreenInsets safeArea_;
    std::vector<InputEvent> pending_;
    // Every way of holding a key (keyboard, each pad) counts, so a key goes up only when the
    // last of them lets go.
    std::array<int, kKeyCount> holds_{};
    std::map<int, Pad> pads_;  // by joystick instance id
    // Touch screens: the first finger is reported by SDL as the mouse; the others become
    // touches numbered from 1.
    std::optional<long long> primaryFinger_;
    std::map<long long, int> fingerIds_;
    int nextFingerId_ = 1;
    bool pointerDown_ = false;
};

// The engine key for an SDL key code; Key::None for keys the game does not read.
Key KeyFromSdl(int sdlKeycode);
// The move key a gamepad button stands for (right shoulder E, left shoulder Q), or Key::None.
Key KeyFromPadButton(int sdlButton);
// The move key a gamepad trigger axis stands for (right trigger D, left trigger A), or Key::None.
Key KeyFromPadAxis(int sdlAxis);
// The move keys a stick's vertical axis stands for, pushed up and pulled down: the right stick
// E and D, the left stick Q and A; Key::None for the other axes.
struct StickKeys {
    Key up = Key::None;
    Key down = Key::None;
};
StickKeys KeysFromPadStick(int sdlAxis);

}  // namespace engine
