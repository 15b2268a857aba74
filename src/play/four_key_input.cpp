/*
 * Moves the button box with a single finger and passes button moves on as game events while input
 * is allowed. Start records the places at rest of the box and its buttons, and the drag, shake and
 * reset code measures from them, so it must run first. Update then hands each touch phase to
 * PressStart, PressHold or PressRelease; the release refreshes the reset button and stores the
 * offset. canMove_ is shared by the buttons, the release and the raising of events.
 */
#include "play/four_key_input.hpp"

#include <cmath>

#include "core/game_event.hpp"
#include "core/vector2_value.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace tandem {

namespace {

// Screen pixels per canvas unit; a rect under no canvas counts one to one.
float ScaleOf(engine::RectTransform& rect) {
    engine::Canvas* canvas = rect.rootCanvas();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace

void FourKeyInput::Start() {
    homes_.clear();
    engine::Ref<FourKeyInput> self(this);
    for (const auto& b : fourButtons) {
        // Empty slots are skipped, so indices in homes_ need not match those in fourButtons;
        // ShakeButton searches by pointer instead.
        if (!b) continue;
        homes_.push_back({b, b->transform().localPosition, {}});
        engine::Ref<engine::Button> button = b;
        b->onClick.AddListener([self, button] {
            if (self && button) self->ShakeButton(*button);
        });
    }
    if (engine::RectTransform* box = boxTransform.get()) {
        box->SyncChain();
        // Home is read before the saved offset is applied. Read after it, home would include the
        // earlier drag and the offsets would add up from scene to scene.
        boxOriginalAnchored_ = box->anchoredPosition();
        boxOriginalPosition_ = BoxPosition();
        // The place the player dragged the box to in an earlier scene.
        if (savedPosition && savedPosition->value != engine::Vec2{0, 0})
            box->SetAnchoredPosition(boxOriginalAnchored_ + savedPosition->value);
    }
    // Comes after the saved offset, so a box restored away from home has its reset button from the
    // start.
    CheckPositionOfBox();
    // A scheme switched on before its first frame was already told whether input is allowed.
    ButtonsActivate(canMove_);
    // SetFace, not ShowFaceFor: that one acts only on a change, and showsLetters_ starts false, so
    // the arrows would never be set at the start.
    SetFace(engine().Get<engine::Input>().lastDevice() == engine::InputDevice::Keyboard);
}

void FourKeyInput::Update() {
    const engine::Input& input = engine().Get<engine::Input>();
    ShowFaceFor(input.lastDevice());
    if (input.touchCount() != 1) return;
    touch_ = input.GetTouch(0);
    switch (touch_.phase) {
        case engine::TouchPhase::Began:
            PressStart(touch_.position);
            break;
        case engine::TouchPhase::Moved:
            PressHold(touch_.position);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            PressRelease();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void FourKeyInput::OnDisable() {
    PlayerReady(false);
    // canMove_ is already false here, so this release stores the offset without turning the
    // buttons back on.
    if (pressed_) PressRelease();
    for (ButtonHome& home : homes_) {
        // Killed before the place is set, so that no later step of the shake moves the button off
        // it again.
        home.shake.Kill();
        if (home.button) home.button->transform().localPosition = home.localPosition;
    }
}

engine::Vec2 FourKeyInput::BoxPosition() const {
    if (!boxTransform) return {};
    engine::Vec3 p = boxTransform->transform().position();
    return {p.x, p.y};
}

void FourKeyInput::SetBoxPosition(engine::Vec2 position) {
    if (boxTransform) boxTransform->transform().SetPosition({position.x, position.y, 0});
}

void FourKeyInput::PlayerReady(bool ready) {
    canMove_ = ready;
    ButtonsActivate(ready);
}

void FourKeyInput::ButtonsActivate(bool active) {
    for (const auto& button : fourButtons)
        if (button) button->interactable = active;
}

void FourKeyInput::ShowFaceFor(engine::InputDevice device) {
    bool letters = device == engine::InputDevice::Keyboard;
    if (letters != showsLetters_) SetFace(letters);
}

void FourKeyInput::SetFace(bool letters) {
    showsLetters_ = letters;
    for (const auto& letter : keyLetters)
        if (letter) letter->SetActive(letters);
    for (const auto& arrow : turnArrows)
        if (arrow) arrow->SetActive(!letters);
}

void FourKeyInput::PressStart(engine::Vec2 position) {
    if (dragHandle && !dragHandle->ContainsScreenPoint(position)) return;
    pressed_ = true;
    // Box and finger are subtracted directly, so both must be in the same coordinates. A box at
    // (300, 200) touched at (320, 190) gives (-20, 10); a finger moved to (400, 190) then puts the
    // box at (380, 200).
    pressOffset_ = BoxPosition() - position;
    dragStart_ = position;
}

void FourKeyInput::PressHold(engine::Vec2 position) {
    if (!pressed_) return;
    SetBoxPosition(pressOffset_ + position);
    // A finger that drags the box by one of its buttons does not press that button on release;
    // the release turns the buttons back on.
    engine::Vec2 travel = position - dragStart_;
    // Each axis is tested alone: with a threshold of 10, a travel of (8, 8) still counts as a
    // press and (11, 0) as a drag. Coming back under the threshold does not undo it.
    if (std::abs(travel.x) > boxMoveThreshold || std::abs(travel.y) > boxMoveThreshold)
        ButtonsActivate(false);
}

void FourKeyInput::PressRelease() {
    bool dragged = pressed_;
    pressed_ = false;
    CheckPositionOfBox();
    // A release while input is off must not open the buttons, hence the test.
    if (canMove_) ButtonsActivate(true);
    if (dragged) SaveOffset();
}

void FourKeyInput::SaveOffset() {
    if (!boxTransform || !savedPosition) return;
    engine::Vec2 offset = boxTransform->anchoredPosition() - boxOriginalAnchored_;
    // A tap that leaves the box where it was raises no save.
    if (offset == savedPosition->value) return;
    savedPosition->value = offset;
    if (saveOptions) saveOptions->Raise();
}

void FourKeyInput::CheckPositionOfBox() {
    engine::RectTransform* box = boxTransform.get();
    if (!box || !resetPositionButton) return;
    // Compared in screen pixels, whatever the window size.
    engine::Vec2 away = (box->anchoredPosition() - boxOriginalAnchored_) * ScaleOf(*box);
    // At a canvas scale of 2, an offset of 6 units is 12 pixels and passes a threshold of 10; at
    // scale 1 it does not.
    bool shown = std::abs(away.x) > boxMoveThreshold || std::abs(away.y) > boxMoveThreshold;
    resetPositionButton->gameObject().SetActive(shown);
}

void FourKeyInput::ResetBoxPosition() {
    if (boxTransform) boxTransform->SetAnchoredPosition(boxOriginalAnchored_);
    // The offset stored is now (0, 0), which Start takes as nothing to restore.
    SaveOffset();
}

void FourKeyInput::ShakeButton(engine::Button& button) {
    for (ButtonHome& home : homes_) {
        // A button that Start did not record has no known place at rest and is not shaken.
        if (home.button.get() != &button) continue;
        // Each shake starts from the button's place at rest and ends there, however often it is
        // pressed.
        home.shake.Kill();
        engine::Transform& t = button.transform();
        t.localPosition = home.localPosition;
        engine::Vec3 rest = home.localPosition;
        engine::Ref<engine::Button> b(&button);
        home.shake = engine::ShakePosition(t, shakeDuration, shakeStrength, 10, 90, false, true)
                         .OnComplete([b, rest] {
                             if (b) b->transform().localPosition = rest;
                         });
        return;
    }
}

void FourKeyInput::ShowControlHint() {
    for (const ButtonHome& home : homes_)
        if (engine::Button* button = home.button.get()) ShakeButton(*button);
}

// Tests canMove_ itself, so a move asked for by something other than a button is dropped too while
// input is off.
void FourKeyInput::Raise(const engine::Ref<GameEvent>& event) const {
    if (canMove_ && event) event->Raise();
}

void FourKeyInput::RightPawnMove(bool forward) {
    Raise(forward ? redForward : redBackward);
}

void FourKeyInput::LeftPawnMove(bool forward) {
    Raise(forward ? blueForward : blueBackward);
}

}  // namespace tandem
