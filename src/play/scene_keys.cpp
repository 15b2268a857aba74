#include "play/scene_keys.hpp"

#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "ui/closes_on_back.hpp"

namespace tandem {

void SceneKeys::Update() {
    // A dialogue on screen takes the keys (Escape answers it); R waits for it too.
    if (dialogueShown && dialogueShown()) return ForgetPadUndo();
    const engine::Input& input = engine().Get<engine::Input>();
    using engine::Key;
    if (input.GetKeyDown(Key::R)) RaiseIfSet(restartRequested);
    // An open panel (the options) takes the keys: Escape closes it first, and nothing acts on
    // the board behind it; the scene is left only from the board.
    if (auto* panel = engine().FindObjectOfType<ClosesOnBack>()) {
        if (input.GetKeyDown(Key::Escape)) panel->Close();
        return ForgetPadUndo();
    }
    if (input.GetKeyDown(Key::Escape)) RaiseIfSet(backRequested);
    const bool shift = input.GetKey(Key::Shift);
    const bool fromPad = input.lastDevice() == engine::InputDevice::Gamepad;
    if (input.GetKeyDown(Key::Z) && fromPad && !shift) {
        padUndoDown_ = true;
        padUndoHeld_ = false;
        padUndoFor_ = 0;
        nextPadRedo_ = padHoldSeconds;
    } else if ((input.GetKeyDown(Key::Z) && !shift) || input.GetKeyDown(Key::Backspace)) {
        RaiseIfSet(undoRequested);
    }
    FollowPadUndo(input);
    if (input.GetKeyDown(Key::Y) || (input.GetKeyDown(Key::Z) && shift)) RaiseIfSet(redoRequested);
    if (input.GetKeyDown(Key::H)) RaiseIfSet(hintRequested);
}

void SceneKeys::FollowPadUndo(const engine::Input& input) {
    if (!padUndoDown_) return;
    if (!input.GetKey(engine::Key::Z)) {
        padUndoDown_ = false;
        if (!padUndoHeld_) RaiseIfSet(undoRequested);
        return;
    }
    // Real seconds: a hold means the same whatever the game's time scale.
    padUndoFor_ += engine().time().unscaledDeltaTime();
    if (padUndoFor_ < nextPadRedo_) return;
    padUndoHeld_ = true;
    nextPadRedo_ += padRepeatSeconds;
    RaiseIfSet(redoRequested);
}

void SceneKeys::ForgetPadUndo() {
    padUndoDown_ = false;
    padUndoHeld_ = false;
}

void SceneKeys::OnDisable() {
    ForgetPadUndo();
}

}  // namespace tandem
