/*
 * Shows one message or question at a time in a window that fades in and out, and runs the caller's
 * action on a press. Both entry points prepare the layout, clear old listeners, then add the
 * disarming, the action and the closing in that order, which is the order a press needs. The fades
 * share one tween handle, and a hide is refused while a fade plays. A press also makes the buttons
 * non-interactable, and that state tells the end of the fade-in that a hide is still owed.
 */
#include "ui/dialogue_box.hpp"

#include "colors/color_palette.hpp"
#include "colors/recolor_material.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "localization/localization_manager.hpp"

namespace tandem {

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

// If the claim fails, the whole object is destroyed, not just this component.
void DialogueBox::Awake() {
    if (!engine().Get<LiveComponent<DialogueBox>>().Claim(*this)) gameObject().Destroy();
}

void DialogueBox::Message(const std::string& message, Action confirmReadAction, bool showIcon) {
    Prepare(showIcon, false);
    // Drops the previous message's action and close listeners, which would otherwise run again on
    // this press.
    if (confirmButton) confirmButton->onClick.RemoveAllListeners();
    ArmButtons();
    if (messageText) messageText->text = message;
    if (confirmReadAction && confirmButton)
        confirmButton->onClick.AddListener(std::move(confirmReadAction));
    ShowWindow();
    if (confirmButton) AddCloseListeners(*confirmButton);
}

void DialogueBox::Question(const std::string& message, Action confirmReadAction,
                           Action cancelReadAction, bool showIcon) {
    Prepare(showIcon, true);
    if (confirmButton) confirmButton->onClick.RemoveAllListeners();
    if (cancelButton) cancelButton->onClick.RemoveAllListeners();
    ArmButtons();
    if (messageText) messageText->text = message;
    if (confirmReadAction && confirmButton)
        confirmButton->onClick.AddListener(std::move(confirmReadAction));
    if (cancelReadAction && cancelButton)
        cancelButton->onClick.AddListener(std::move(cancelReadAction));
    ShowWindow();
    if (confirmButton) AddCloseListeners(*confirmButton);
    if (cancelButton) AddCloseListeners(*cancelButton);
}

void DialogueBox::Prepare(bool showIcon, bool question) {
    if (dialogueIcon) dialogueIcon->gameObject().SetActive(showIcon);
    PlaceMessage(showIcon && dialogueIcon);
    ApplyLanguage();
    SetShown(confirmButton, true);
    SetShown(cancelButton, question);
}

// A span holds the bottom edge in x and the top edge in y. With {20, 120} and a pivot of 0.5 the
// height is 100 and the anchored y is 20 + 0.5 * 100 = 70. An empty or reversed span leaves the
// rectangle as it was.
void DialogueBox::PlaceMessage(bool besideIcon) {
    engine::Vec2 span = besideIcon ? messageSpanBesideIcon : messageSpanAlone;
    engine::RectTransform* rect =
        messageText ? messageText->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || span.y <= span.x) return;
    rect->SetSizeWithCurrentAnchors(1, span.y - span.x);
    engine::Vec2 at = rect->anchoredPosition();
    // The box is placed by its pivot, a share of its height from its bottom.
    rect->SetAnchoredPosition({at.x, span.x + rect->pivot.y * (span.y - span.x)});
}

void DialogueBox::ApplyLanguage() {
    const Language* language = engine().Get<LocalizationManager>().GetLanguage();
    if (!language) return;
    language->ChangeFonts({messageText.get()});
    // The cancel button comes first in reading order: on the left for left-to-right scripts.
    if (engine::Button* cancel = cancelButton.get()) {
        if (language->rightToLeft)
            cancel->transform().SetAsFirstSibling();
        else
            cancel->transform().SetAsLastSibling();
    }
}

void DialogueBox::ArmButtons() {
    engine::Ref<DialogueBox> self(this);
    for (engine::Button* button : {confirmButton.get(), cancelButton.get()}) {
        if (!button) continue;
        button->interactable = true;
        // The first press of either button disarms both before any action runs: a double tap
        // during the fade-in must not run the action twice.
        button->onClick.AddListener([self] {
            if (!self) return;
            for (engine::Button* b : {self->confirmButton.get(), self->cancelButton.get()})
                if (b) b->interactable = false;
        });
    }
}

// Reading the confirm button is enough, even after a press on cancel, because a press on either
// one disarms both.
bool DialogueBox::Disarmed() const {
    const engine::Button* confirm = confirmButton.get();
    return confirm && confirm->gameObject().activeSelf() && !confirm->interactable;
}

// Must be called after the action is added, so that the click event and the hide follow it.
void DialogueBox::AddCloseListeners(engine::Button& button) {
    engine::Ref<DialogueBox> self(this);
    button.onClick.AddListener([self] {
        if (DialogueBox* box = self.get(); box && box->buttonClickEvent)
            box->buttonClickEvent->Raise();
    });
    button.onClick.AddListener([self] {
        if (DialogueBox* box = self.get()) box->HideWindow();
    });
}

// Fades from the current alpha. The caller must have checked `dialogueBox`, since it is
// dereferenced here; if the group goes away later, the getter gives 0 and the setter does nothing.
engine::TweenHandle DialogueBox::FadeTo(float alpha) {
    engine::Ref<engine::CanvasGroup> group = dialogueBox;
    return engine()
        .Get<engine::TweenManager>()
        .To<float>([group] { return group ? group->alpha : 0.0f; },
                   [group](float a) {
                       if (group) group->alpha = a;
                   },
                   alpha, fadeDuration)
        .SetTarget(*group);
}

void DialogueBox::ShowWindow() {
    engine::CanvasGroup* group = dialogueBox.get();
    if (!group) return;
    group->alpha = 0;
    group->gameObject().SetActive(true);
    // A fade-out left running would go on lowering the alpha and then deactivate the window just
    // shown.
    if (tween_.IsPlaying()) tween_.Kill();
    // A press during the fade-in disarmed the buttons and its hide was ignored: the window
    // leaves once it has fully appeared, instead of staying with no button to press.
    engine::Ref<DialogueBox> self(this);
    // The handle is reset before HideWindow, which returns early if `tween_` still counts as
    // playing.
    tween_ = FadeTo(1).OnComplete([self] {
        if (!self || !self->Disarmed()) return;
        self->tween_.reset();
        self->HideWindow();
    });
    group->interactable = true;
    group->blocksRaycasts = true;
}

void DialogueBox::HideWindow() {
    engine::CanvasGroup* group = dialogueBox.get();
    // A press during the fade-in ends here, and ShowWindow's completion hides the window instead.
    // A second hide during the fade-out is dropped too.
    if (!group || tween_.IsPlaying()) return;
    group->alpha = 1;
    engine::Ref<engine::CanvasGroup> window(group);
    tween_ = FadeTo(0).OnComplete([window] {
        if (window) window->gameObject().SetActive(false);
    });
    // Input is cut off as the fade-out starts, so the fading window doesn't block what lies
    // beneath it.
    group->interactable = false;
    group->blocksRaycasts = false;
}

// Stays true through the fade-out, until the object is deactivated.
bool DialogueBox::showing() const {
    const engine::CanvasGroup* group = dialogueBox.get();
    return group && group->gameObject().activeInHierarchy();
}

// Turns false at the first press, while showing() can still be true.
bool DialogueBox::awaitingAnswer() const {
    const engine::Button* confirm = confirmButton.get();
    return showing() && confirm && confirm->gameObject().activeInHierarchy() &&
           confirm->interactable;
}

// Gives cancel for a question and confirm for a plain message, as Prepare set them; null if there
// is no confirm button to fall back on.
engine::Button* DialogueBox::closeButton() const {
    engine::Button* cancel = cancelButton.get();
    if (cancel && cancel->gameObject().activeSelf()) return cancel;
    return confirmButton.get();
}

void DialogueBox::UpdateIconMaterial(const ColorPalette& colorPalette) {
    if (RecolorMaterial* material = iconMaterial.get()) material->ManualRecolor(colorPalette);
    // Swatches and labels pair up by index and the longer list's rest is ignored: with three
    // swatches and five labels, the first three labels are shown. The alpha is forced to 1, so a
    // translucent palette colour still gives an opaque swatch.
    for (size_t i = 0; i < swatches.size() && i < swatchLabels.size(); ++i) {
        engine::Image* swatch = swatches[i].get();
        const ColorLabel* label = swatchLabels[i].get();
        if (!swatch || !label) continue;
        engine::Color c = colorPalette.GetColor(*label);
        swatch->color = {c.r, c.g, c.b, 1};
    }
}

}  // namespace tandem
