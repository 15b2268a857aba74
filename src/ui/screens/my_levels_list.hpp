#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

class LocalizedTextObject;

// The levels the player drew (MyLevels), a page of rows at a time: each row names a level and
// its best step count, and plays it when pressed. The button that opens the list shows only
// while the player has levels of their own. Opening and closing slide `slider` (the page that
// holds the world select and this list) to `shownPosition` and back to `hiddenPosition`.
class MyLevelsList : public engine::Component {
  public:
    struct Row {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> best;
    };

    std::vector<Row> rows;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> pageText;
    // "{best}" stands for the best step count.
    engine::Ref<LocalizedTextObject> bestWords;
    engine::Ref<LocalizedTextObject> notWonWords;
    engine::Ref<engine::RectTransform> slider;
    engine::Vec2 shownPosition{0, 0};
    engine::Vec2 hiddenPosition{0, 0};
    float transitionTime = 0.6f;
    // Plays the level of that name.
    std::function<void(const std::string& name)> play;

    // Reads the levels again and fills the page (the open button follows).
    void Refresh();
    void Open();
    void Close();
    void NextPage();
    void PreviousPage();
    void Choose(size_t row);

    int page() const { return page_; }
    const std::vector<std::string>& names() const { return names_; }

  protected:
    void Start() override;

  private:
    void Slide(engine::Vec2 to);
    int PageCount() const;

    std::vector<std::string> names_;
    int page_ = 0;
    engine::TweenHandle slideX_, slideY_;
};

}  // namespace tandem
