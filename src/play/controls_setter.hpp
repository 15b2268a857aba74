#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "play/i_player_input.hpp"

namespace engine {
class SceneObject;
}

namespace tandem {

class PCInput;
class IntValue;

// Activates the one touch scheme the input type selects (0 tap, 1 swipe, anything else the
// four-key box) and switches input on and off as the pawns become busy or ready. The keyboard
// scheme is always present and follows the same switch.
//
// A won level keeps input off (winLevel) until PlayerReady() clears the lock at the start of the
// next level. The setter remembers the last ready signal, so a scheme chosen in the middle of a
// move or a load starts in the state the pawns are in, never on by itself.
class ControlsSetter : public engine::Component {
  public:
    engine::Ref<IntValue> inputType;
    engine::Ref<engine::SceneObject> buttonInput;
    engine::Ref<engine::SceneObject> swipeInput;
    engine::Ref<engine::SceneObject> fourKeysInput;
    // The keyboard scheme (and the gamepad, which the backend maps to its keys).
    engine::Ref<PCInput> keyboardInput;

    // Activates the scheme of the input type, input off.
    void StartControls();
    // Activates the scheme of the changed input type in the current ready state.
    void ControlsUpdated();
    // Switches input on or off; on is refused while the level is won.
    void ActivateControls(bool ready);
    // A pawn started a move: the schemes keep taking presses (the pawns keep one pending), but
    // input counts as off until the pawns are ready again.
    void MoveStarted() { moving_ = true; }
    // A panel covers the board (the options): every scheme waits, whatever the pawns do, until
    // it goes.
    void Hold(bool held);
    // The active scheme shows how it is played.
    void ShowControlHint();
    // 0 tap, 1 swipe, 2 four keys: the scheme in use.
    int scheme() const;
    void WinLevel() { winLevel_ = true; }
    void PlayerReady() { winLevel_ = false; }

    IPlayerInput* activeInput() const;
    bool won() const { return winLevel_; }
    // The pawns are ready and the level is not won: the active scheme takes input.
    bool inputOn() const { return lastReady_ && !winLevel_ && !moving_ && !held_ && active_; }

  protected:
    void Start() override;

  private:
    // Activates the selected scheme's object and deactivates the other two.
    void SelectScheme();
    void Apply(bool ready);

    engine::Ref<engine::Component> active_;
    bool winLevel_ = false;
    bool lastReady_ = false;
    bool moving_ = false;
    bool held_ = false;
};

}  // namespace tandem
