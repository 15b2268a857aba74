#pragma once

#include <functional>
#include <string>

#include "core/game_event.hpp"
#include "core/timer.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"
#include "localization/language.hpp"

namespace tandem {

// A notice that fades in, stays for `OnScreenTime` and fades out by itself, optionally with an
// icon and a press action (the board uses it to say that no move is left). One per scene: a
// second copy destroys its own object.
//
// States: hidden -> fading in -> shown (timer running) -> fading out -> hidden. A new
// ShowMessage restarts from the fade-in with the new text, without stopping a running timer;
// KillMessage hides the notice at once from any state.
class NonInteractiveMessage : public engine::Component {
  public:
    using Action = std::function<void()>;

    // The notice's canvas elements, set by the scene builder (see BuildNonInterativeMessage).
    engine::Ref<engine::CanvasGroup> popupCanvasGroup;
    engine::Ref<engine::Text> textMessage;
    engine::Ref<engine::Image> messageIcon;
    engine::Ref<engine::Button> messageButton;
    float animationTime = 1;
    float onScreenTime = 5;
    engine::Ref<Timer> timer;
    engine::Ref<GameEvent> buttonClickEvent;
    // The text's width beside the icon and without it, which leaves the text the icon's place
    // (0: the width stays as built).
    float textWidthBesideIcon = 0;
    float textWidthAlone = 0;
    // Run with the notice's rectangle each time it starts to show, to put it where it covers
    // nothing that matters (the play scene places it beside the board); none keeps it where it
    // was built.
    std::function<void(engine::RectTransform&)> place;

    // The text takes the language's font (not its direction); nothing changes without a font.
    void SetupFont(const Language& language);
    // The text alone: the icon is hidden and the button keeps its state.
    void ShowMessage(const std::string& messageText);
    // The text with `icon` beside it, in reading order (the text first for a right-to-left
    // text); without an icon the text alone. The notice cannot be pressed.
    void ShowMessage(const std::string& messageText, bool RTL,
                     const engine::Ref<engine::Sprite>& icon);
    // As above, but pressing the notice raises ButtonClickEvent and then runs `buttonAction`.
    void ShowMessage(const std::string& messageText, bool RTL,
                     const engine::Ref<engine::Sprite>& icon, Action buttonAction);
    // Fades out (the timer's action).
    void AnimateOut();
    // Hidden at once: the timer stops and the animation is dropped.
    void KillMessage();
    // Fades out from where it stands, before its time: the timer stops, so it does not come
    // back to fade out again.
    void FadeAway();
    // Up or on its way: some of it shows.
    bool showing() const { return popupCanvasGroup && popupCanvasGroup->alpha > 0; }

  protected:
    void Awake() override;

  private:
    void ShowWithIcon(const std::string& messageText, bool RTL,
                      const engine::Ref<engine::Sprite>& icon);
    void ShowIcon(const engine::Ref<engine::Sprite>& icon);
    void AnimateIn();
    engine::SequenceHandle Fade(float alpha);

    engine::SequenceHandle animationSequence_;
};

}  // namespace tandem
