#pragma once

#include <array>
#include <set>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/input/input_source.hpp"
#include "engine/input/key.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class Engine;

// The frame's input as game code reads it: keys, touches, the screen size and the UI pointer.
// Reach it with `engine.Get<Input>()`. In the input stage it polls the installed InputSource
// (then any added source) and turns the raw events into this frame's state:
//  - a key is down (GetKeyDown) only in the frame it went down, held (GetKey) until it goes up;
//  - a touch has phase Began in the frame of its down, Moved when its position changed since the
//    last frame, Stationary otherwise, Ended in the frame of its up, and is gone the frame after;
//  - the mouse is the pointer and also the first touch (finger kPointerFingerId).
// A touch never begins and ends in the same frame: an up (or move) that arrives in the frame its
// finger went down waits for the next frame, so a quick tap is seen as Began, then Ended.
// Positions are window pixels, origin at the bottom left.
class Input : public Subsystem {
  public:
    static constexpr int kPointerFingerId = 0;
    // The screen size when no installed source reports one (the game's portrait reference).
    static constexpr ScreenSize kDefaultScreen{1080, 1920};

    explicit Input(Engine& engine) : engine_(engine) {}

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at `index` (0 is the finger that went down first). Out of range: an error is
    // logged and a touch with finger id -1 and phase Canceled is returned.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    int screenWidth() const { return screen().width; }
    int screenHeight() const { return screen().height; }
    // The installed source's safe-area insets (none without a source).
    ScreenInsets safeAreaInsets() const;
    // The installed source's density, or that of a common desktop screen (96 dots per inch)
    // when it does not know.
    float pixelsPerMillimetre() const;
    static constexpr float kDefaultPixelsPerMillimetre = 96.0f / 25.4f;
    // Whether the installed source has a touch screen.
    bool hasTouchScreen() const;
    // The device of the last key going down or press beginning (the keyboard, a gamepad, the
    // mouse or a touch screen), so screens can show the controls of what the player holds.
    // None until the first key or press.
    InputDevice lastDevice() const { return lastDevice_; }

    bool GetKeyDown(Key key) const { return Flag(keyDown_, key); }
    bool GetKey(Key key) const { return Flag(keyHeld_, key); }
    bool GetKeyUp(Key key) const { return Flag(keyUp_, key); }
    bool anyKeyDown() const;

    // The UI pointer (the mouse): where it is, whether its button is held, and whether it went
    // down or up in this frame. A press cut short by a lost focus ends without pointerWentUp.
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerPressed() const { return pointerPressed_; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }

    // A further source polled every frame after the installed one (kept while it lives).
    void AddSource(InputSource& source);
    void RemoveSource(InputSource& source);

    void OnStage(Stage stage) override;
    // 0 while a key, the pointer or a finger is held, or an event waits for the next frame
    // (what is held may be read every frame); else kNeverDue.
    double SecondsUntilDue() const override;

  private:
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 lastFrame;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };
    using KeyFlags = std::array<bool, kKeyCount>;

    static bool Flag(const KeyFlags& flags, Key key);
    ScreenSize screen() const;
    void BeginFrame();
    void Gather();
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyFinger(InputEvent::Type type, int id, Vec2 position);
    void ApplyKey(Key key, bool down);
    void LoseFocus();
    void FinishFrame();
    Finger* FindFinger(int id);

    Engine& engine_;
    std::vector<Ref<InputSource>> extraSources_;
    std::vector<InputEvent> incoming_;
    std::vector<InputEvent> waiting_;  // events held back to the next frame, in order

    KeyFlags keyHeld_{};
    KeyFlags keyDown_{};
    KeyFlags keyUp_{};
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_;
    bool pointerPressed_ = false;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    InputDevice lastDevice_ = InputDevice::None;
};

}  // namespace engine
