#pragma once

#include "engine/input/key.hpp"
#include "engine/math/vector.hpp"

namespace engine {

// The kind of device an event came from. A backend that maps a gamepad to keys reports its key
// events as Gamepad; a touch screen's first finger, reported as the pointer, as Touch.
enum class InputDevice { None, Keyboard, Gamepad, Mouse, Touch };

// One raw event as a backend (or a script) reports it. Positions are window pixels with the
// origin at the BOTTOM left: a backend whose platform counts from the top flips y.
//
// Pointer events are the mouse: it drives the UI canvas's pointer and also acts as the first
// touch (finger id Input::kPointerFingerId). Touch events are further fingers of a touch screen,
// numbered by the backend from 1. A platform that turns touches into mouse events as well should
// have its backend report only one of the two.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        // The window lost the keyboard and pointer: held keys go up, touches are cancelled.
        LostFocus,
    };

    Type type = Type::KeyDown;
    Key key = Key::None;
    Vec2 position;
    int fingerId = 0;
    // Keys default to the keyboard, the pointer to the mouse, touches to the touch screen.
    InputDevice device = InputDevice::None;

    static InputEvent KeyDown(Key k, InputDevice from = InputDevice::Keyboard) {
        return {Type::KeyDown, k, {}, 0, from};
    }
    static InputEvent KeyUp(Key k, InputDevice from = InputDevice::Keyboard) {
        return {Type::KeyUp, k, {}, 0, from};
    }
    static InputEvent PointerDown(Vec2 p, InputDevice from = InputDevice::Mouse) {
        return {Type::PointerDown, Key::None, p, 0, from};
    }
    static InputEvent PointerMove(Vec2 p, InputDevice from = InputDevice::Mouse) {
        return {Type::PointerMove, Key::None, p, 0, from};
    }
    static InputEvent PointerUp(Vec2 p, InputDevice from = InputDevice::Mouse) {
        return {Type::PointerUp, Key::None, p, 0, from};
    }
    static InputEvent TouchDown(int finger, Vec2 p) {
        return {Type::TouchDown, Key::None, p, finger, InputDevice::Touch};
    }
    static InputEvent TouchMove(int finger, Vec2 p) {
        return {Type::TouchMove, Key::None, p, finger, InputDevice::Touch};
    }
    static InputEvent TouchUp(int finger, Vec2 p) {
        return {Type::TouchUp, Key::None, p, finger, InputDevice::Touch};
    }
    static InputEvent TouchCancel(int finger) {
        return {Type::TouchCancel, Key::None, {}, finger, InputDevice::Touch};
    }
    static InputEvent LostFocus() { return {Type::LostFocus, Key::None, {}, 0}; }
};

}  // namespace engine
