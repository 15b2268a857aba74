/*
 * Writes the level title and runs its slide in, rest and slide out. FadeIn sets the text, places
 * the title beside the board, then starts a sequence whose completion calls FadeOut, which waits
 * and plays the way back. Both use the same sequence_ handle and kill what it holds first, so two
 * slides never compete for the title. startingPosition is shared state: placement may turn it, and
 * both slides then use it.
 */
#include "ui/screens/level_title.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/camera_controller.hpp"
#include "core/bool_value.hpp"
#include "core/color_value.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tween_manager.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

namespace {

// At least two digits: 7 -> "07", 123 -> "123".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

int Channel(float c) {
    // The clamp keeps each channel to two hexadecimal digits even for colours outside 0 to 1; 0.5
    // becomes 127.5, rounded to 128, written as 80.
    return std::clamp(static_cast<int>(std::lround(c * 255.0f)), 0, 255);
}

}  // namespace

std::string LevelTitle::ColorTag(engine::Color color) {
    char text[32];
    std::snprintf(text, sizeof text, "<color=#%02X%02X%02X%02X>", Channel(color.r),
                  Channel(color.g), Channel(color.b), Channel(color.a));
    return text;
}

void LevelTitle::Start() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void LevelTitle::SetText(int world, int level) {
    if (!worldText) return;
    engine::Color right = rightColor ? rightColor->color : engine::Color::White();
    engine::Color left = leftColor ? leftColor->color : engine::Color::White();
    // A caption replaces both numbers and takes the left colour.
    if (!caption.empty()) {
        worldText->text = ColorTag(left) + caption + "</color>";
        return;
    }
    // Level 7 of bonus world 3 reads "03+" in the right colour, followed directly by "07" in the
    // left one.
    std::string text = ColorTag(right) + TwoDigits(world);
    if (bonusWorld && bonusWorld->value) text += "+";
    text += "</color>" + ColorTag(left) + TwoDigits(level) + "</color>";
    worldText->text = text;
}

void LevelTitle::FadeIn(int world, int level) {
    SetText(world, level);
    // Must precede the use of startingPosition below, which it may change.
    PlaceBesideBoard();
    engine::CanvasGroup* group = canvasGroup.get();
    engine::RectTransform* rect = rectTransform.get();
    if (!group || !rect) return;
    sequence_.Kill();
    group->alpha = 0;
    rect->SetAnchoredPosition(startingPosition);
    engine::Ref<LevelTitle> self(this);
    sequence_ = engine().Get<engine::TweenManager>().CreateSequence();
    // The fade is joined with the move and ends sooner: with the default 0.6 seconds, it takes
    // 0.45.
    sequence_.Append(FadeGroup(*group, 1, animationTime * 0.75f))
        .Join(MoveAnchored(*rect, {0, 0}, animationTime).SetEase(moveEasing))
        .OnComplete([self] {
            if (self) self->FadeOut();
        });
}

void LevelTitle::PlaceBesideBoard() {
    CameraController* camera = framing.get();
    engine::RectTransform* rect = rectTransform.get();
    engine::RectTransform* holder = rect ? rect->parentRect() : nullptr;
    if (!camera || !camera->framed() || !holder) return;
    engine::Canvas* canvas = holder->rootCanvas();
    float canvasScale = canvas ? canvas->scaleFactor() : 1;
    const ScreenArea& board = camera->boardOnScreen();
    // The holder's size is multiplied by the canvas scale so that it is in the same screen units
    // as the board and the open area.
    LabelSpot spot = SpotBeside(camera->openArea(), board, holder->size() * canvasScale);
    // A scale of 0 or less leaves the holder and the starting position as they were.
    if (spot.scale <= 0) return;
    holder->transform().SetPosition({spot.centre.x, spot.centre.y, 0});
    holder->transform().localScale = {spot.scale, spot.scale, 1};
    // The slide comes from the side away from the board.
    float distance = startingPosition.Length();
    if (distance <= 0) return;
    // Only the direction changes, the distance stays: (0, 300) becomes (-300, 0) for a spot left
    // of the board. Later tests override earlier ones, so a spot both below and left slides in
    // from the left.
    engine::Vec2 away{0, 1};
    if (spot.centre.y < board.bottom) away = {0, -1};
    if (spot.centre.x < board.left) away = {-1, 0};
    if (spot.centre.x > board.right) away = {1, 0};
    if (spot.centre.y > board.top) away = {0, 1};
    startingPosition = away * distance;
}

void LevelTitle::FadeOut() {
    engine::CanvasGroup* group = canvasGroup.get();
    engine::RectTransform* rect = rectTransform.get();
    if (!group || !rect) return;
    sequence_.Kill();
    sequence_ = engine().Get<engine::TweenManager>().CreateSequence();
    // The rest is part of this sequence, so a direct call to FadeOut also waits timeOnScreen
    // before the title moves.
    sequence_.AppendInterval(timeOnScreen)
        .Append(FadeGroup(*group, 0, animationTime * 0.75f))
        .Join(MoveAnchored(*rect, startingPosition, animationTime).SetEase(moveEasing));
}

}  // namespace tandem
