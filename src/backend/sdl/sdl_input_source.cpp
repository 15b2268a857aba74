#include "backend/sdl/sdl_input_source.hpp"

#include <SDL.h>

#include "engine/log.hpp"

namespace engine {
namespace {

// A trigger counts as pressed past half its travel and as released below a third, so a trigger
// resting near the threshold does not chatter.
constexpr int kTriggerPress = 16384;
// Between the two limits the state stays as it was: a trigger pressed at 16384 is still down at
// 12000 and lets go at 10922.
constexpr int kTriggerRelease = 10922;

// Works only while the letters, the digits and the function keys each stand in unbroken order in
// Key; SDLK_c, two after SDLK_a, becomes the second key after Key::A.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

// SDL reports a touch screen's first finger as the mouse too, marked with its touch id.
InputDevice MouseDevice(Uint32 which) {
    return which == SDL_TOUCH_MOUSEID ? InputDevice::Touch : InputDevice::Mouse;
}

}  // namespace

Key KeyFromSdl(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Control;
        default:
            return Key::None;
    }
}

// The red pawn answers to the right hand, the blue pawn to the left: shoulders turn forward,
// triggers backward, like E / D and Q / A on the keyboard. The D-pad, A and B work the menus
// like the arrow keys, Enter and Escape; Start goes back like Escape, Y restarts like R, X undoes
// like Z (the play scene redoes while it is held) and Back asks for a hint like H.
Key KeyFromPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::E;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Q;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::RightArrow;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::R;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::Z;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::H;
        default:
            return Key::None;
    }
}

// Sticks give None here, which sends HandleTrigger on to KeysFromPadStick.
Key KeyFromPadAxis(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return Key::D;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return Key::A;
        default:
            return Key::None;
    }
}

SdlInputSource::~SdlInputSource() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

Vec2 SdlInputSource::PointerPixels(int x, int y) const {
    // SDL counts from the top left in window coordinates; the engine counts drawable pixels
    // from the bottom left.
    float sx = geometry_.windowWidth > 0 ? float(geometry_.pixelWidth) / geometry_.windowWidth : 1;
    float sy =
        geometry_.windowHeight > 0 ? float(geometry_.pixelHeight) / geometry_.windowHeight : 1;
    // In an 800x600 window with 1600x1200 drawable pixels, a click at (100, 50) becomes (200,
    // 1100).
    return {x * sx, geometry_.pixelHeight - y * sy};
}

// SDL gives finger positions as fractions of the window, so they scale by the drawable size
// directly: (0.25, 0.75) on 1600x1200 becomes (400, 300).
Vec2 SdlInputSource::FingerPixels(float x, float y) const {
    return {x * geometry_.pixelWidth, geometry_.pixelHeight - y * geometry_.pixelHeight};
}

void SdlInputSource::Press(Key key, bool down, InputDevice from) {
    if (key == Key::None) return;
    int& holds = holds_[static_cast<int>(key)];
    if (down) {
        if (holds++ == 0) pending_.push_back(InputEvent::KeyDown(key, from));
    } else if (holds > 0) {
        if (--holds == 0) pending_.push_back(InputEvent::KeyUp(key, from));
    }
}

void SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat) Press(KeyFromSdl(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            Press(KeyFromSdl(e.key.keysym.sym), false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || pointerDown_) break;
            pointerDown_ = true;
            pending_.push_back(InputEvent::PointerDown(PointerPixels(e.button.x, e.button.y),
                                                       MouseDevice(e.button.which)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !pointerDown_) break;
            pointerDown_ = false;
            pending_.push_back(InputEvent::PointerUp(PointerPixels(e.button.x, e.button.y),
                                                     MouseDevice(e.button.which)));
            break;
        case SDL_MOUSEMOTION:
            pending_.push_back(InputEvent::PointerMove(PointerPixels(e.motion.x, e.motion.y),
                                                       MouseDevice(e.motion.which)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
                PadPress(it->second, KeyFromPadButton(e.cbutton.button),
                         e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = pads_.find(e.caxis.which); it != pads_.end())
                HandleTrigger(it->second, e.caxis.axis, e.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                pending_.push_back(InputEvent::LostFocus());
                holds_.fill(0);
                pointerDown_ = false;
                primaryFinger_.reset();
                fingerIds_.clear();
                for (auto& [id, pad] : pads_) pad.held.clear();
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::HandleFinger(const SDL_Event& e) {
    // SDL reports the first finger as the mouse as well; only the others are touches here.
    long long finger = e.tfinger.fingerId;
    Vec2 at = FingerPixels(e.tfinger.x, e.tfinger.y);
    if (e.type == SDL_FINGERDOWN) {
        // The first finger is only remembered so that its later events can be skipped. Once it
        // lifts, the next finger to land takes its place, even if others are still down.
        if (!primaryFinger_) {
            primaryFinger_ = finger;
            return;
        }
        int id = nextFingerId_++;
        fingerIds_[finger] = id;
        pending_.push_back(InputEvent::TouchDown(id, at));
        return;
    }
    if (primaryFinger_ == finger) {
        if (e.type == SDL_FINGERUP) primaryFinger_.reset();
        return;
    }
    auto it = fingerIds_.find(finger);
    // Fingers forgotten at a focus loss are no longer in the map, so their remaining events are
    // ignored.
    if (it == fingerIds_.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        pending_.push_back(InputEvent::TouchMove(it->second, at));
    } else {
        pending_.push_back(InputEvent::TouchUp(it->second, at));
        fingerIds_.erase(it);
        // Numbering restarts once no extra finger is left, which keeps ids small without reusing
        // one still in use.
        if (fingerIds_.empty()) nextFingerId_ = 1;
    }
}

void SdlInputSource::PadPress(Pad& pad, Key key, bool down) {
    if (key == Key::None) return;
    bool held = pad.held.count(key) > 0;
    if (down == held) return;
    if (down)
        pad.held.insert(key);
    else
        pad.held.erase(key);
    Press(key, down, InputDevice::Gamepad);
}

StickKeys KeysFromPadStick(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return {Key::E, Key::D};
        case SDL_CONTROLLER_AXIS_LEFTY:
            return {Key::Q, Key::A};
        default:
            return {};
    }
}

void SdlInputSource::HandleTrigger(Pad& pad, int axis, int value) {
    if (Key key = KeyFromPadAxis(axis); key != Key::None) {
        HandleAxisKey(pad, key, value);
        return;
    }
    // A stick's vertical axis is two keys, one per direction (SDL reports up as negative).
    StickKeys stick = KeysFromPadStick(axis);
    if (stick.up == Key::None) return;
    // Each direction sees its own travel as positive: at -20000 the up key gets 20000 and is
    // pressed, while the down key gets -20000 and is released. The lowest value has no positive
    // twin in the axis range, so it becomes 32767.
    HandleAxisKey(pad, stick.up, value == -32768 ? 32767 : -value);
    HandleAxisKey(pad, stick.down, value);
}

// Axis events arrive for every small movement; only crossing a limit changes the key.
void SdlInputSource::HandleAxisKey(Pad& pad, Key key, int value) {
    bool held = pad.held.count(key) > 0;
    if (!held && value >= kTriggerPress) PadPress(pad, key, true);
    if (held && value <= kTriggerRelease) PadPress(pad, key, false);
}

void SdlInputSource::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("cannot open gamepad: ") + SDL_GetError());
        return;
    }
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.count(id)) {  // already open (SDL may announce a pad twice at start-up)
        // SDL counts openings of the same pad, so this close undoes only the second one and the
        // stored controller stays usable.
        SDL_GameControllerClose(controller);
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Pad pad;
    pad.controller = controller;
    // SDL may have no name for a pad, and a string cannot be built from null.
    pad.name = name ? name : "gamepad";
    pads_[id] = std::move(pad);
    Log::Info("gamepad connected: " + pads_[id].name);
}

void SdlInputSource::ClosePad(int instanceId) {
    auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    // Let go of whatever the pad was holding so no move key stays down.
    for (Key key : pad.held) Press(key, false, InputDevice::Gamepad);
    Log::Info("gamepad disconnected: " + pad.name);
    SDL_GameControllerClose(pad.controller);
    pads_.erase(it);
}

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    // Appends after whatever the caller already has in `events`, in the order SDL reported it.
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine
