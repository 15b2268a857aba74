#pragma once

#include "core/int_value.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

// One level slot of a level select page: its number, the best steps over the optimum, a lock
// while the level is out of reach, and a small mark once a hint was used on it.
class LevelButton : public engine::Component {
  public:
    // How the texts of a level out of reach are faded.
    static constexpr engine::Color kClosedTint{1, 1, 1, 0.4f};

    engine::Ref<IntValue> currentLevel;
    int levelNumber = 0;
    int optNofSteps = 0;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Button> levelButton;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> levelScoreText;
    engine::Ref<engine::Text> hintMark;

    void FillIn(int number, int optimumSteps, bool isAccessible, int playerSteps);
    // The hint mark shows when `hints` (the hints used on the level) is more than 0; call it
    // after FillIn.
    void ShowHintsUsed(int hints);
    // Hides the slot: every child object is deactivated.
    void Disappear();
    // The press: makes this level the current one.
    void ButtonPress();
    bool accessible() const { return accessible_; }

  private:
    void ShowChildren(bool shown);
    bool accessible_ = false;
};

}  // namespace tandem
