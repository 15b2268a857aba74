#pragma once

#include <functional>

#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace tandem {

class DialogueBox;

// Works the buttons and toggles of the screen with keys (and the gamepad's D-pad, A and B, which
// arrive as the same keys): the arrow keys move the selection to the nearest control in their
// direction, Enter presses the selected control and Escape runs `onBack`. Only controls the
// pointer could press now take part: usable, on the screen and not covered by anything else
// (another page, a dialogue in front), so the keys always act on what the player sees.
//
// The selection shows as a frame around the control (`focusFrame`, a rectangle directly under a
// root canvas, drawn over everything). Nothing is selected until the first arrow key or Enter;
// Tab moves to the next control in reading order. An arrow goes to the nearest row (or column)
// of controls in its direction, to the one most in line there. A selected control that can no
// longer be pressed hands the selection to the nearest one that can.
//
// While the scene's dialogue box is on screen the keys are its own: its default button is
// selected, Enter presses the selected button, Escape its cancel or close button, and nothing
// else (onBack included) hears them until the window has gone.
class KeyboardNavigator : public engine::Component {
  public:
    // Drawn around the selected control; hidden while nothing is selected.
    engine::Ref<engine::RectTransform> focusFrame;
    float frameMargin = 12;
    engine::Response<> onBack;

    engine::Selectable* selected() const { return selected_.get(); }
    void Select(engine::Selectable* selectable);
    // The controls that take part now.
    std::vector<engine::Selectable*> Candidates() const;
    // Moves the selection one step in `direction` ((1, 0) right, (0, 1) up); with nothing
    // selected, selects the control nearest the top of the screen in reading order.
    void Move(engine::Vec2 direction);
    // Presses the selected control (a button is clicked, a toggle flipped).
    void PressSelected();
    // Selects the control after the selected one in reading order (the first after the last).
    void MoveNext();

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    // The keys while a dialogue is on screen.
    void AnswerDialogue(DialogueBox& box);
    bool Reachable(engine::Selectable& selectable) const;
    // The reachable control whose centre lies nearest `at` (screen pixels), or null.
    engine::Selectable* NearestTo(engine::Vec2 at) const;
    engine::Selectable* First(const std::vector<engine::Selectable*>& candidates) const;

    engine::Ref<engine::Selectable> selected_;
};

// A scene's keyboard focus: the frame drawn on its own canvas above everything else (a white
// rounded ring the caller may tint) and the navigator that moves it, added to `host` (the
// frame's canvas object when null).
KeyboardNavigator& BuildKeyboardFocus(engine::Engine& engine, float frameMargin,
                                      engine::SceneObject* host = nullptr);

}  // namespace tandem
