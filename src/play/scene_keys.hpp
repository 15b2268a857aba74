#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class GameEvent;

// The keys that act on the scene rather than on a pawn, at any moment: R (or a gamepad's
// restart button) raises restartRequested, Escape (or a gamepad's Start) raises backRequested.
// Neither while the scene's dialogue box is on screen: the keys answer the dialogue then. An
// open panel that closes on back (the options) takes Escape before the scene does.
class SceneKeys : public engine::Component {
  public:
    engine::Ref<GameEvent> restartRequested;
    engine::Ref<GameEvent> backRequested;

  protected:
    void Update() override;
};

}  // namespace tandem
