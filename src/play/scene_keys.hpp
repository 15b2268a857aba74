#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Input;
}

namespace tandem {

class GameEvent;

// The keys that act on the scene rather than on a pawn, at any moment: R (or a gamepad's
// restart button) raises restartRequested, Escape (or a gamepad's Start) raises backRequested;
// Z, Backspace or Ctrl+Z raise undoRequested, Y or Ctrl+Shift+Z (Shift+Z) redoRequested, and H
// (a gamepad's Back) hintRequested. A gamepad's X works as the undo button on screen does: a
// press undoes when it ends, holding it redoes after padHoldSeconds and again every
// padRepeatSeconds, so a player with only a gamepad has both. None while a dialogue is on screen
// (`dialogueShown`, wired by the scene): the keys answer the dialogue then. An open panel that
// closes on back (the options) takes Escape before the scene does, and the board's keys wait
// while it is open.
class SceneKeys : public engine::Component {
  public:
    engine::Ref<GameEvent> restartRequested;
    engine::Ref<GameEvent> backRequested;
    engine::Ref<GameEvent> undoRequested;
    engine::Ref<GameEvent> redoRequested;
    engine::Ref<GameEvent> hintRequested;
    std::function<bool()> dialogueShown;
    float padHoldSeconds = 0.5f;
    float padRepeatSeconds = 0.35f;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    // The gamepad's undo button (it comes as Z): a press or a hold.
    void FollowPadUndo(const engine::Input& input);
    // A press the scene's keys did not see end (a dialogue or a panel took them) does nothing.
    void ForgetPadUndo();

    bool padUndoDown_ = false;
    bool padUndoHeld_ = false;
    float padUndoFor_ = 0;
    float nextPadRedo_ = 0;
};

}  // namespace tandem
