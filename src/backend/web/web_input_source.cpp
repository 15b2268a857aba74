/*
 * Browser callbacks turn page events into InputEvents and queue them in pending_, which Poll later
 * hands to the engine in the order they came. Touch and mouse share one pointer: primaryTouch_ and
 * mouseDown_ record which of them holds it, and fingerIds_ numbers the other fingers. Positions
 * are converted as an event arrives, with the sizes last given to SetGeometry, so that call has to
 * come before positions mean anything.
 */
#include "backend/web/web_input_source.hpp"

#include <emscripten/html5.h>

#include <emscripten.h>

#include <map>

// Whether the page is used mainly by touch: its main pointer is coarse, or it has touch points
// and no fine pointer at all (some phone browsers answer no pointer query).
// clang-format off
EM_JS(int, tandem_touch_first, (), {
    const query = (q) => window.matchMedia && window.matchMedia(q).matches;
    if (query("(pointer: coarse)")) return 1;
    return navigator.maxTouchPoints > 0 && !query("(any-pointer: fine)") ? 1 : 0;
});
// clang-format on

namespace engine {
namespace {

// CSS pixels per millimetre. A CSS pixel is a ninety-sixth of an inch on a desktop screen; on
// phones and tablets browsers make it a density-independent pixel, about a hundred-and-sixtieth
// of an inch (a 390-pixel-wide phone is some 62 mm across).
constexpr float kDesktopCssPixelsPerMillimetre = 96.0f / 25.4f;
constexpr float kTouchCssPixelsPerMillimetre = 160.0f / 25.4f;

// Counts on Key listing A to Z, Digit0 to Digit9 and F1 to F12 each as an unbroken run in order.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

// The result tells emscripten whether the event was consumed; true suppresses the browser's
// default action for it.
EM_BOOL TouchCallback(int type, const EmscriptenTouchEvent* e, void* self) {
    return static_cast<WebInputSource*>(self)->OnTouch(type, *e);
}
EM_BOOL MouseCallback(int type, const EmscriptenMouseEvent* e, void* self) {
    return static_cast<WebInputSource*>(self)->OnMouse(type, *e);
}
EM_BOOL KeyCallback(int type, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebInputSource*>(self)->OnKey(type, *e);
}
EM_BOOL BlurCallback(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebInputSource*>(self)->OnBlur();
    return EM_FALSE;
}

}  // namespace

// A code names the key's place on the keyboard, not the letter it types, so the mapping is the
// same under any layout.
Key KeyFromCode(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return Offset(Key::A, code[3] - 'A');
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return Offset(Key::Digit0, code[5] - '0');
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        // "F12" gives n = 1, then 12. A character that is not a digit sets n to -1, and a digit
        // after it leaves n at -1 or below, so the range check refuses both.
        for (char c : code.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -1;
        if (n >= 1 && n <= 12) return Offset(Key::F1, n - 1);
    }
    static const std::map<std::string_view, Key> named = {
        {"ArrowUp", Key::UpArrow},     {"ArrowDown", Key::DownArrow},
        {"ArrowLeft", Key::LeftArrow}, {"ArrowRight", Key::RightArrow},
        {"Space", Key::Space},         {"Enter", Key::Enter},
        {"NumpadEnter", Key::Enter},   {"Escape", Key::Escape},
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
        {"ShiftLeft", Key::Shift},     {"ShiftRight", Key::Shift},
        {"ControlLeft", Key::Control}, {"ControlRight", Key::Control},
    };
    auto it = named.find(code);
    return it == named.end() ? Key::None : it->second;
}

WebInputSource::WebInputSource(const char* canvasSelector)
    : canvas_(canvasSelector), touchFirst_(tandem_touch_first() != 0) {
    // Touch events keep going to the element the finger first landed on, so listening on the
    // canvas is enough even when a finger slides off it.
    emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, TouchCallback);
    emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, TouchCallback);
    emscripten_set_touchend_callback(canvas_, this, EM_TRUE, TouchCallback);
    emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, TouchCallback);
    emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, MouseCallback);
    // Moves and releases are followed on the whole page, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                      MouseCallback);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, MouseCallback);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyCallback);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyCallback);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, BlurCallback);
}

WebInputSource::~WebInputSource() {
    // The callbacks hold a raw pointer to this object, so they must go before it does. The call
    // clears all handlers set through emscripten's html5 API, not just those of this class.
    emscripten_html5_remove_all_event_listeners();
}

void WebInputSource::SetGeometry(int cssWidth, int cssHeight, int pixelWidth, int pixelHeight) {
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
}

float WebInputSource::pixelsPerMillimetre() const {
    // A touch-first page 390 CSS pixels wide with a 1170-pixel buffer has a ratio of 3, so about 3
    // * 6.3 = 18.9 pixels per millimetre. Before the sizes are known the ratio is 1.
    float ratio = cssWidth_ > 0 && pixelWidth_ > 0 ? float(pixelWidth_) / float(cssWidth_) : 1;
    return ratio * (touchFirst_ ? kTouchCssPixelsPerMillimetre : kDesktopCssPixelsPerMillimetre);
}

void WebInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

// Page coordinates count from the top left in CSS pixels; the engine's from the bottom left in
// drawing pixels.
Vec2 WebInputSource::Pixels(double cssX, double cssY) const {
    // With a 400 x 300 canvas and an 800 x 600 buffer both scales are 2, so CSS (100, 50) becomes
    // (200, 600 - 100) = (200, 500). A size still at zero gives a scale of 1 instead of a division
    // by zero.
    double sx = cssWidth_ > 0 ? double(pixelWidth_) / cssWidth_ : 1;
    double sy = cssHeight_ > 0 ? double(pixelHeight_) / cssHeight_ : 1;
    return {float(cssX * sx), float(pixelHeight_ - cssY * sy)};
}

bool WebInputSource::OnTouch(int type, const EmscriptenTouchEvent& event) {
    interacted_ = true;
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& t = event.touches[i];
        // The event also lists fingers that are down but did nothing; without this check they
        // would be reported again.
        if (!t.isChanged) continue;
        Vec2 at = Pixels(t.targetX, t.targetY);
        bool primary = primaryTouch_ && *primaryTouch_ == t.identifier;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                // A finger that lands while the mouse button is held becomes a numbered touch, so
                // the pointer is never pressed twice. When the pointer finger lifts, the others
                // keep their numbers and the next new finger becomes the pointer.
                if (!primaryTouch_ && !mouseDown_) {
                    primaryTouch_ = t.identifier;
                    pending_.push_back(InputEvent::PointerDown(at, InputDevice::Touch));
                } else {
                    fingerIds_[t.identifier] = nextFingerId_++;
                    pending_.push_back(InputEvent::TouchDown(fingerIds_[t.identifier], at));
                }
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                if (primary)
                    pending_.push_back(InputEvent::PointerMove(at, InputDevice::Touch));
                else if (auto it = fingerIds_.find(t.identifier); it != fingerIds_.end())
                    pending_.push_back(InputEvent::TouchMove(it->second, at));
                break;
            default: {  // end or cancel: a cancelled pointer is released where it stands
                bool cancel = type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
                if (primary) {
                    pending_.push_back(InputEvent::PointerUp(at, InputDevice::Touch));
                    primaryTouch_.reset();
                } else if (auto it = fingerIds_.find(t.identifier); it != fingerIds_.end()) {
                    pending_.push_back(cancel ? InputEvent::TouchCancel(it->second)
                                              : InputEvent::TouchUp(it->second, at));
                    fingerIds_.erase(it);
                }
                // Numbers restart only once no finger is left, so a number is not given out again
                // while other fingers are still down.
                if (fingerIds_.empty() && !primaryTouch_) nextFingerId_ = 1;
            }
        }
    }
    return true;
}

bool WebInputSource::OnMouse(int type, const EmscriptenMouseEvent& event) {
    if (event.button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return false;
    // While a finger holds the pointer, mouse events are swallowed so the two cannot move it in
    // turns.
    if (primaryTouch_) return true;
    Vec2 at = Pixels(event.targetX, event.targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            interacted_ = true;
            mouseDown_ = true;
            pending_.push_back(InputEvent::PointerDown(at));
            return true;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // The press began outside the canvas, or a blur has already ended it, so the release
            // is left to the page.
            if (!mouseDown_) return false;
            mouseDown_ = false;
            pending_.push_back(InputEvent::PointerUp(at));
            return true;
        default:
            pending_.push_back(InputEvent::PointerMove(at));
            return false;
    }
}

bool WebInputSource::OnKey(int type, const EmscriptenKeyboardEvent& event) {
    interacted_ = true;
    Key key = KeyFromCode(event.code);
    if (key == Key::None) return false;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        // A held key gives one KeyDown; its repeats are dropped here but still consumed below, so
        // they do not scroll the page.
        if (!event.repeat) pending_.push_back(InputEvent::KeyDown(key));
    } else {
        pending_.push_back(InputEvent::KeyUp(key));
    }
    // The page's own uses of these keys (scrolling, focus moves) would fight the game's.
    return key != Key::F5 && key != Key::F11 && key != Key::F12;
}

void WebInputSource::OnBlur() {
    // Releases that happen while the page is out of focus may never arrive, so the held state is
    // forgotten here. A late touch end then finds no finger and a late mouse release no press, and
    // neither queues anything.
    pending_.push_back(InputEvent::LostFocus());
    primaryTouch_.reset();
    fingerIds_.clear();
    nextFingerId_ = 1;
    mouseDown_ = false;
}

}  // namespace engine
