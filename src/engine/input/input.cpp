/*
 * Turns raw input events into one steady picture of the input for each frame. In the input stage,
 * OnStage clears the one-frame flags, gathers the events held back last time followed by newly
 * polled ones, applies them in order and rebuilds the touch list from the finger records. An event
 * that would overwrite a state game code has not yet seen is refused by Apply and kept in waiting_
 * for the next frame. Key, touch and pointer getters read only this stored result, while the
 * screen getters ask the installed source at each call.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

bool IsPointer(InputEvent::Type t) {
    using T = InputEvent::Type;
    return t == T::PointerDown || t == T::PointerMove || t == T::PointerUp;
}

bool IsTouch(InputEvent::Type t) {
    using T = InputEvent::Type;
    return t == T::TouchDown || t == T::TouchMove || t == T::TouchUp || t == T::TouchCancel;
}

}  // namespace

Touch Input::GetTouch(int index) const {
    if (index >= 0 && index < touchCount()) return touches_[static_cast<size_t>(index)];
    Log::Error("Input.GetTouch: there is no touch " + std::to_string(index) + " (touch count " +
               std::to_string(touchCount()) + ")");
    return Touch{};
}

bool Input::anyKeyDown() const {
    return std::find(keyDown_.begin(), keyDown_.end(), true) != keyDown_.end();
}

// Values at or below 0 and from kKeyCount up read as not pressed, which keeps the index inside the
// array. ApplyKey uses the same bounds, so slot 0 is never set.
bool Input::Flag(const KeyFlags& flags, Key key) {
    int k = static_cast<int>(key);
    if (k <= 0 || k >= kKeyCount) return false;
    return flags[static_cast<size_t>(k)];
}

ScreenSize Input::screen() const {
    if (auto* device = engine_.Find<InputSource>()) {
        ScreenSize size = device->screenSize();
        // A source reporting zero in either dimension counts as having no size, so callers always
        // get a positive width and height.
        if (size.width > 0 && size.height > 0) return size;
    }
    return kDefaultScreen;
}

ScreenInsets Input::safeAreaInsets() const {
    auto* device = engine_.Find<InputSource>();
    return device ? device->safeAreaInsets() : ScreenInsets{};
}

float Input::pixelsPerMillimetre() const {
    auto* device = engine_.Find<InputSource>();
    float density = device ? device->pixelsPerMillimetre() : 0;
    return density > 0 ? density : kDefaultPixelsPerMillimetre;
}

bool Input::hasTouchScreen() const {
    auto* device = engine_.Find<InputSource>();
    return device && device->hasTouchScreen();
}

void Input::AddSource(InputSource& source) {
    // Removing it first keeps a source added twice from being polled twice a frame; it moves to
    // the end of the order instead.
    RemoveSource(source);
    extraSources_.emplace_back(&source);
}

void Input::RemoveSource(InputSource& source) {
    std::erase_if(extraSources_, [&](const Ref<InputSource>& r) { return !r || r == &source; });
}

double Input::SecondsUntilDue() const {
    // A finger that ended or was canceled stays in fingers_ until the next BeginFrame, so it also
    // asks for the one more frame that takes it off the touch list.
    bool held = pointerPressed_ || !fingers_.empty() || !waiting_.empty() ||
                std::find(keyHeld_.begin(), keyHeld_.end(), true) != keyHeld_.end();
    return held ? 0 : kNeverDue;
}

void Input::OnStage(Stage stage) {
    if (stage != Stage::Input) return;
    BeginFrame();
    Gather();
    // Once an event of a finger has to wait, every later event of that finger waits behind it,
    // so each finger's events keep their order. A waiting focus loss holds back everything.
    std::set<int> heldFingers;
    bool holdAll = false;
    for (const InputEvent& e : incoming_) {
        bool fingerEvent = IsPointer(e.type) || IsTouch(e.type);
        // Pointer events queue under the same id that Apply gives them, so a held-back press also
        // holds the moves and release after it.
        int finger = IsPointer(e.type) ? kPointerFingerId : e.fingerId;
        if (holdAll || (fingerEvent && heldFingers.count(finger))) {
            waiting_.push_back(e);
            continue;
        }
        if (Apply(e)) continue;
        waiting_.push_back(e);
        if (fingerEvent)
            heldFingers.insert(finger);
        else
            holdAll = true;
    }
    incoming_.clear();
    FinishFrame();
}

void Input::BeginFrame() {
    // Finished fingers are dropped here and not in FinishFrame, so that their Ended or Canceled
    // phase can be read for one whole frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (Finger& f : fingers_) {
        f.lastFrame = f.position;
        f.began = false;
    }
    keyDown_.fill(false);
    keyUp_.fill(false);
    pointerWentDown_ = false;
    pointerWentUp_ = false;
}

void Input::Gather() {
    // Held-back events go ahead of the newly polled ones, or a finger's new move could overtake
    // its waiting release.
    incoming_ = std::move(waiting_);
    waiting_.clear();
    if (auto* device = engine_.Find<InputSource>()) device->Poll(incoming_);
    std::erase_if(extraSources_, [](const Ref<InputSource>& r) { return !r; });
    auto extras = extraSources_;  // a poll may add or remove sources
    for (auto& source : extras)
        if (source) source->Poll(incoming_);
}

bool Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            ApplyKey(e.key, true);
            if (e.key != Key::None) lastDevice_ = e.device;
            return true;
        case T::KeyUp:
            ApplyKey(e.key, false);
            return true;
        case T::PointerDown:
            // The finger is tried first: if it refuses, nothing of the pointer has changed and the
            // event can be applied afresh next frame.
            if (!ApplyFinger(T::TouchDown, kPointerFingerId, e.position)) return false;
            lastDevice_ = e.device;
            pointerPosition_ = e.position;
            pointerWentDown_ = pointerWentDown_ || !pointerPressed_;
            pointerPressed_ = true;
            return true;
        case T::PointerMove:
            if (!ApplyFinger(T::TouchMove, kPointerFingerId, e.position)) return false;
            pointerPosition_ = e.position;
            return true;
        case T::PointerUp:
            if (!ApplyFinger(T::TouchUp, kPointerFingerId, e.position)) return false;
            pointerPosition_ = e.position;
            pointerWentUp_ = pointerWentUp_ || pointerPressed_;
            pointerPressed_ = false;
            return true;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel:
            if (e.type == T::TouchDown) lastDevice_ = InputDevice::Touch;
            return ApplyFinger(e.type, e.fingerId, e.position);
        case T::LostFocus:
            // Canceling a finger that went down in this frame would hide its Began, so the focus
            // loss waits; OnStage then holds back everything behind it.
            if (std::any_of(fingers_.begin(), fingers_.end(), [](auto& f) { return f.began; }))
                return false;
            LoseFocus();
            return true;
    }
    return true;
}

bool Input::ApplyFinger(InputEvent::Type type, int id, Vec2 position) {
    using T = InputEvent::Type;
    Finger* f = FindFinger(id);
    bool live = f && !f->ended && !f->canceled;
    if (type == T::TouchDown && f && !live) return false;  // it ended this frame: begin anew next
    if (!live) {
        // Position and lastFrame start out equal, so the first move is measured from where the
        // finger went down.
        if (type == T::TouchDown) fingers_.push_back({id, position, position, true, false, false});
        return true;  // moves and ups of a finger that is not down change nothing
    }
    if (f->began) return false;  // nothing but Began in the frame a finger went down
    if (type == T::TouchCancel) {
        f->canceled = true;  // stays where it was last seen
        return true;
    }
    // A repeated down of a live finger also gets here and acts as a move.
    f->position = position;
    if (type == T::TouchUp) f->ended = true;
    return true;
}

void Input::ApplyKey(Key key, bool down) {
    int k = static_cast<int>(key);
    if (k <= 0 || k >= kKeyCount) return;
    auto i = static_cast<size_t>(k);
    // Only a change of state raises a flag, so repeated downs of a held key count once. Down and
    // up in one frame set both flags and leave the key not held.
    if (down && !keyHeld_[i]) keyDown_[i] = true;
    if (!down && keyHeld_[i]) keyUp_[i] = true;
    keyHeld_[i] = down;
}

void Input::LoseFocus() {
    for (int k = 1; k < kKeyCount; ++k) ApplyKey(static_cast<Key>(k), false);
    for (Finger& f : fingers_) {
        if (!f.ended) f.canceled = true;
    }
    pointerPressed_ = false;
}

void Input::FinishFrame() {
    touches_.clear();
    for (const Finger& f : fingers_) {
        Touch t;
        t.position = f.position;
        t.fingerId = f.id;
        // The delta covers the whole frame, however many moves arrived: from (100, 200) through
        // (110, 200) to (130, 190) gives (30, -10).
        t.deltaPosition = f.began ? Vec2{} : f.position - f.lastFrame;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else if (!(f.position == f.lastFrame))
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

// The pointer is good only until fingers_ grows or is erased from; ApplyFinger does not use it
// after its push_back.
Input::Finger* Input::FindFinger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

}  // namespace engine
