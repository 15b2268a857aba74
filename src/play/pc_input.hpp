#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "play/i_player_input.hpp"

namespace tandem {

class GameEvent;

// The keyboard scheme: E and D turn the red pawn forward and backward, Q and A the blue pawn.
// One request per frame at most, and only for a key pressed down in that frame.
class PCInput : public engine::Component, public IPlayerInput {
  public:
    engine::Ref<GameEvent> redForward;
    engine::Ref<GameEvent> redBackward;
    engine::Ref<GameEvent> blueForward;
    engine::Ref<GameEvent> blueBackward;
    // Input is allowed.
    bool canMove = false;

    void PlayerReady(bool ready) override { canMove = ready; }

  protected:
    void Update() override;
};

}  // namespace tandem
