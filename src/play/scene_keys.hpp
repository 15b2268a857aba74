#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class GameEvent;

// The keys that act on the scene rather than on a pawn, at any moment: R (or a gamepad's
// restart button) raises restartRequested, Escape (or a gamepad's Start) raises backRequested.
// Neither while a dialogue is on screen (`dialogueShown`, wired by the scene): the keys answer
// the dialogue then. An open panel that closes on back (the options) takes Escape before the
// scene does.
class SceneKeys : public engine::Component {
  public:
    engine::Ref<GameEvent> restartRequested;
    engine::Ref<GameEvent> backRequested;
    std::function<bool()> dialogueShown;

  protected:
    void Update() override;
};

}  // namespace tandem
