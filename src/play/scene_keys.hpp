#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class GameEvent;

// The keys that act on the scene rather than on a pawn, at any moment: R (or a gamepad's
// restart button) raises restartRequested, Escape (or a gamepad's Start) raises backRequested;
// Z, Backspace or Ctrl+Z (a gamepad's X) raise undoRequested, Y or Ctrl+Shift+Z (Shift+Z)
// redoRequested, and H (a gamepad's Back) hintRequested. None while a dialogue is on screen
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

  protected:
    void Update() override;
};

}  // namespace tandem
