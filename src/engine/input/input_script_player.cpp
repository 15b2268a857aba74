/*
 * Feeds a parsed script into the Input subsystem as raw events, one Poll a frame. Poll first sends
 * the releases kept in nextFrame_, then asks Waiting whether a wait is still on, and if not hands
 * actions to Run until one starts a wait or the script ends. The place in the script is held by
 * next_, framesLeft_ and resumeAt_, which Play resets together. Custom commands have to be
 * registered before Load or LoadText, since parsing looks them up in checks_.
 */
#include "engine/input/input_script_player.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

// Sums of frame steps drift by a few ulps; a wait of exactly N steps must still end on step N.
constexpr double kTimeTolerance = 1e-6;

const char* const kBuiltIn[] = {"key", "keydown", "keyup", "touch", "click", "wait"};

}  // namespace

InputScriptPlayer::InputScriptPlayer(Engine& engine) : engine_(engine) {
    engine_.Get<Input>().AddSource(*this);
}

InputScriptPlayer::~InputScriptPlayer() {
    // Unlike the constructor, this allows for an engine that has no Input to unregister from.
    if (auto* input = engine_.Find<Input>()) input->RemoveSource(*this);
}

void InputScriptPlayer::RegisterCommand(std::string name, Handler handler,
                                        ScriptArgumentCheck check) {
    // The parser matches these words before custom ones, so a handler under such a name would
    // never be called.
    for (const char* word : kBuiltIn)
        if (name == word) throw std::invalid_argument("\"" + name + "\" is a script command");
    // The name is copied here and moved only on the next line; in the other order the check would
    // be filed under a moved-from string.
    checks_[name] = std::move(check);
    handlers_[std::move(name)] = std::move(handler);
}

std::string InputScriptPlayer::Load(const std::string& path) {
    InputScriptParse parsed = LoadInputScript(path, checks_);
    if (!parsed.ok()) return parsed.error;
    Play(std::move(parsed.script));
    return {};
}

std::string InputScriptPlayer::LoadText(std::string_view text, std::string_view file) {
    InputScriptParse parsed = ParseInputScript(text, file, checks_);
    if (!parsed.ok()) return parsed.error;
    Play(std::move(parsed.script));
    return {};
}

// nextFrame_ is left alone, so a key or click pressed by the previous script still gets its
// release in the next poll.
void InputScriptPlayer::Play(InputScript script) {
    script_ = std::move(script);
    next_ = 0;
    framesLeft_ = 0;
    resumeAt_ = -1;
}

// next_ moves past an action before it runs, so a wait at the very end of a script does not delay
// this.
bool InputScriptPlayer::finished() const {
    return next_ >= script_.actions.size() && nextFrame_.empty();
}

int InputScriptPlayer::currentLine() const {
    return next_ < script_.actions.size() ? script_.actions[next_].line : 0;
}

double InputScriptPlayer::SecondsUntilDue() const {
    if (finished()) return kNeverDue;
    if (!nextFrame_.empty() || framesLeft_ > 0 || resumeAt_ < 0) return 0;
    return std::max(resumeAt_ - engine_.time().unscaledTime(), 0.0);
}

bool InputScriptPlayer::Waiting() {
    // After "wait frames 2" the next poll counts down to 1 and waits; the one after reaches 0 and
    // goes on.
    if (framesLeft_ > 0 && --framesLeft_ > 0) return true;
    if (resumeAt_ >= 0) {
        if (engine_.time().unscaledTime() + kTimeTolerance < resumeAt_) return true;
        resumeAt_ = -1;
    }
    return false;
}

void InputScriptPlayer::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), nextFrame_.begin(), nextFrame_.end());
    // Cleared before any action runs, because Run adds releases for the following frame. They are
    // sent ahead of the wait test, so a key followed by "wait frames 100" is still held for one
    // frame only.
    nextFrame_.clear();
    if (Waiting()) return;
    while (next_ < script_.actions.size()) {
        ScriptAction action = script_.actions[next_++];  // a handler may load another script
        Run(action, events);
        // A wait of 0 frames or 0 seconds sets neither field, so the loop carries on in the same
        // frame.
        if (framesLeft_ > 0 || resumeAt_ >= 0) return;
    }
}

void InputScriptPlayer::Run(const ScriptAction& a, std::vector<InputEvent>& events) {
    using K = ScriptAction::Kind;
    // This finger is sent as pointer events, marked Touch to tell it from a mouse click.
    bool pointer = a.finger == Input::kPointerFingerId;
    switch (a.kind) {
        case K::KeyPress:
            events.push_back(InputEvent::KeyDown(a.key));
            nextFrame_.push_back(InputEvent::KeyUp(a.key));
            break;
        case K::KeyDown:
            events.push_back(InputEvent::KeyDown(a.key));
            break;
        case K::KeyUp:
            events.push_back(InputEvent::KeyUp(a.key));
            break;
        case K::TouchDown:
            events.push_back(pointer ? InputEvent::PointerDown(a.position, InputDevice::Touch)
                                     : InputEvent::TouchDown(a.finger, a.position));
            break;
        case K::TouchMove:
            events.push_back(pointer ? InputEvent::PointerMove(a.position, InputDevice::Touch)
                                     : InputEvent::TouchMove(a.finger, a.position));
            break;
        case K::TouchUp:
            events.push_back(pointer ? InputEvent::PointerUp(a.position, InputDevice::Touch)
                                     : InputEvent::TouchUp(a.finger, a.position));
            break;
        case K::Click:
            events.push_back(InputEvent::PointerDown(a.position));
            nextFrame_.push_back(InputEvent::PointerUp(a.position));
            break;
        case K::WaitFrames:
            framesLeft_ = a.frames;
            break;
        case K::WaitSeconds:
            if (a.seconds > 0) resumeAt_ = engine_.time().unscaledTime() + a.seconds;
            break;
        case K::Custom:
            // A script handed straight to Play may hold a command without a handler here; it is
            // skipped.
            if (auto it = handlers_.find(a.command); it != handlers_.end() && it->second)
                it->second(a.args);
            break;
    }
}

}  // namespace engine
