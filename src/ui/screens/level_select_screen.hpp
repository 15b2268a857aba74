#pragma once

#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "ui/screens/levels_grid.hpp"

namespace tandem {

class LevelsList;
class UserSettings;

// The levels of one world, four to a page, on two pages that take turns: the visible one slides
// out while the other, filled with the next or previous four, slides in.
class LevelSelectScreen : public engine::Component {
  public:
    static constexpr int kLevelsPerPage = 4;

    engine::Ref<UserSettings> user;
    engine::Ref<engine::Text> worldTitle;
    engine::Ref<engine::Text> worldProgress;
    engine::Ref<engine::Image> worldImage;
    std::vector<engine::Ref<LevelsGrid>> levelPages;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Vec2 levelPageDirection{1920, 0};
    float transitionTime = 0.5f;
    engine::Ease transitionEase = engine::Ease::OutQuad;

    void SetWorld(LevelsList& world);
    void StartingPage();
    void CheckButtons();
    void NextPage();
    void PreviousPage();
    // Re-applies the title in the current language (the response to the language event).
    void RefreshLanguage();

    // The first level of the page that holds level n (from 1): 1 for 1..4, 5 for 5..8 ...
    static int GetSequenceAt(int n);

    LevelsList* world() const { return world_.get(); }
    int selectedPage() const { return selectedPage_; }
    int firstLevelInPage() const { return firstLevelInPage_; }

  private:
    LevelsGrid* Page(int index) const;
    void Turn(int step);

    engine::Ref<LevelsList> world_;
    int selectedPage_ = 0;
    int firstLevelInPage_ = 1;
};

}  // namespace tandem
