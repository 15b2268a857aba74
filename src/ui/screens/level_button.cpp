#include "ui/screens/level_button.hpp"

#include "engine/scene_object.hpp"
#include "engine/transform.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void LevelButton::ShowChildren(bool shown) {
    for (engine::Transform* child : transform().children()) SetShown(&child->gameObject(), shown);
}

void LevelButton::Disappear() {
    ShowChildren(false);
}

void LevelButton::FillIn(int number, int optimumSteps, bool isAccessible, int playerSteps) {
    ShowChildren(true);
    levelNumber = number;
    if (levelNumberText) levelNumberText->text = std::to_string(number);
    optNofSteps = optimumSteps;
    if (levelScoreText)
        levelScoreText->text = TwoDigits(playerSteps) + "/" + TwoDigits(optNofSteps);
    accessible_ = isAccessible;
    SetPressable(levelButton.get(), isAccessible);
    // The lock shows while the level is out of reach, and the texts fade: they keep the colour
    // that reads on the button in the palette of the moment.
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, !isAccessible);
    engine::Color tint = isAccessible ? engine::Color::White() : kClosedTint;
    if (levelNumberText) levelNumberText->SetStateTint(tint);
    if (levelScoreText) levelScoreText->SetStateTint(tint);
}

void LevelButton::ShowHintsUsed(int hints) {
    SetShown(hintMark ? &hintMark->gameObject() : nullptr, hints > 0);
}

void LevelButton::ButtonPress() {
    if (currentLevel) currentLevel->value = levelNumber;
}

}  // namespace tandem
