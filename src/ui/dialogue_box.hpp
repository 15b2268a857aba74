#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_event.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

class RecolorMaterial;
class ColorLabel;
class ColorPalette;

// The modal window of a scene: it fades in with a message and one confirm button (a message) or
// a confirm and a cancel button (a question), runs the caller's action for the pressed button,
// raises `buttonClickEvent` and fades out. One per scene, found with FindLive<DialogueBox>: a
// second copy destroys its own object.
//
// States: hidden (window object inactive) -> fading in -> shown -> fading out -> hidden. Showing
// restarts the fade-in from any state; hiding is ignored while any fade still plays, so a button
// pressed during the fade-in runs its action and raises the event but leaves the window shown.
// Each message takes one press: the first press of either button makes both non-interactive
// before its action runs, and the next message arms them again; a window pressed during its
// fade-in hides as soon as the fade-in ends.
class DialogueBox : public engine::Component {
  public:
    using Action = std::function<void()>;

    // The material of the icon, recoloured to show a palette (optional).
    engine::Ref<RecolorMaterial> iconMaterial;
    // Swatches shown with the icon, and the colour label each one shows of a palette: a reward
    // message shows the palette's own colours beside its name.
    std::vector<engine::Ref<engine::Image>> swatches;
    std::vector<engine::Ref<ColorLabel>> swatchLabels;
    // The window's canvas elements, set by the scene builder (see BuildDialogueBox).
    engine::Ref<engine::CanvasGroup> dialogueBox;
    engine::Ref<engine::Image> dialogueIcon;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    float fadeDuration = 0.8f;
    engine::Ref<GameEvent> buttonClickEvent;
    // The bottom and top of the message's box in the panel, under the icon and without it (a
    // message without icon takes the icon's place too). Equal ends: the box stays as built.
    engine::Vec2 messageSpanBesideIcon{}, messageSpanAlone{};

    // Shows `message` with the confirm button only; `confirmReadAction` may be empty.
    void Message(const std::string& message, Action confirmReadAction, bool showIcon);
    // Shows `message` with both buttons; either action may be empty.
    void Question(const std::string& message, Action confirmReadAction, Action cancelReadAction,
                  bool showIcon);
    void ShowWindow();
    void HideWindow();
    // Tints the icon's material and the swatches with the palette's colours; call it before a
    // message with icon.
    void UpdateIconMaterial(const ColorPalette& colorPalette);

    // The window is on screen (fading in, shown or fading out): the keys are its own.
    bool showing() const;
    // A button of the message shown can still be pressed.
    bool awaitingAnswer() const;
    // What Enter (or a gamepad's A) presses: the confirm button.
    engine::Button* defaultButton() const { return confirmButton.get(); }
    // What Escape (or B) presses: cancel on a question, the only button of a message.
    engine::Button* closeButton() const;

  protected:
    void Awake() override;

  private:
    // Icon, current language (font, direction, button order) and the buttons' shown state.
    void Prepare(bool showIcon, bool question);
    void ApplyLanguage();
    void PlaceMessage(bool besideIcon);
    // Makes both buttons pressable again, with a first listener that disarms them both.
    void ArmButtons();
    // A button of the message shown has been pressed.
    bool Disarmed() const;
    // What every press runs after the caller's action: the event, then the hide.
    void AddCloseListeners(engine::Button& button);
    // A fade of the window's opacity to `alpha` over fadeDuration.
    engine::TweenHandle FadeTo(float alpha);

    engine::TweenHandle tween_;
};

}  // namespace tandem
