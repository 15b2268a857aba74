/*
 * Pages through the levels the player drew and plays the chosen one. Refresh does the central
 * work: it reads the list anew, keeps the names in names_, brings page_ into range and fills rows,
 * arrows and page text. Opening and turning pages set page_ first and then call Refresh. Choose
 * looks its row up in names_, so it plays what the last Refresh showed.
 */
#include "ui/screens/my_levels_list.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/placeholders.hpp"
#include "progress/my_levels.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void MyLevelsList::Start() {
    // Sets the open button's visibility before the list is ever opened.
    Refresh();
}

int MyLevelsList::PageCount() const {
    // At least 1, so that a list without rows does not divide by zero.
    const int perPage = std::max(static_cast<int>(rows.size()), 1);
    // Rounds up: 9 levels in 4 rows give (9 + 3) / 4 = 3 pages. An empty list still counts as one
    // page, which keeps the clamp in Refresh valid.
    return std::max((static_cast<int>(names_.size()) + perPage - 1) / perPage, 1);
}

void MyLevelsList::Refresh() {
    std::vector<MyLevelEntry> entries = engine().Get<MyLevels>().List();
    names_.clear();
    for (const MyLevelEntry& entry : entries) names_.push_back(entry.name);
    if (openButton) SetShown(&openButton->gameObject(), !entries.empty());
    // Needs the new names_, from which PageCount works. If the list has shrunk, a page past the
    // end falls back to the last one.
    page_ = std::clamp(page_, 0, PageCount() - 1);
    Language* language = CurrentLanguage(engine());
    const std::string code = language ? language->languageCode : "";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Pages count from 0: with 4 rows, the second row of page 2 shows entry 2 * 4 + 1 = 9.
        const size_t index = static_cast<size_t>(page_) * rows.size() + i;
        const bool used = index < entries.size();
        if (row.button) SetShown(&row.button->gameObject(), used);
        if (!used) continue;
        const MyLevelEntry& entry = entries[index];
        if (row.name) row.name->text = entry.name;
        if (!row.best) continue;
        if (language) language->ChangeFonts({row.name.get(), row.best.get()});
        // A best of 0 means the level has not been won.
        if (entry.bestSteps > 0 && bestWords)
            row.best->text = FillPlaceholders(bestWords->GetCorrespondingText(code),
                                              {{"best", std::to_string(entry.bestSteps)}});
        else
            row.best->text = notWonWords ? notWonWords->GetCorrespondingText(code) : "";
    }
    // One page needs no arrows.
    const bool paged = PageCount() > 1;
    for (engine::Button* arrow : {previousButton.get(), nextButton.get()})
        if (arrow) SetShown(&arrow->gameObject(), paged);
    SetPressable(previousButton.get(), page_ > 0);
    SetPressable(nextButton.get(), page_ < PageCount() - 1);
    if (pageText)
        pageText->text =
            PageCount() > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(PageCount()) : "";
}

void MyLevelsList::Slide(engine::Vec2 to) {
    engine::RectTransform* rect = slider.get();
    if (!rect) return;
    // Each axis has its own tween, and both are stopped first so that closing during an opening
    // slide starts from where the page stands.
    slideX_.Kill();
    slideY_.Kill();
    slideX_ = MoveAnchoredAxis(*rect, 0, to.x, transitionTime).SetEase(engine::Ease::InOutCubic);
    slideY_ = MoveAnchoredAxis(*rect, 1, to.y, transitionTime).SetEase(engine::Ease::InOutCubic);
}

void MyLevelsList::Open() {
    page_ = 0;
    Refresh();
    Slide(shownPosition);
}

void MyLevelsList::Close() {
    Slide(hiddenPosition);
}

void MyLevelsList::NextPage() {
    if (page_ >= PageCount() - 1) return;
    ++page_;
    Refresh();
}

void MyLevelsList::PreviousPage() {
    if (page_ <= 0) return;
    --page_;
    Refresh();
}

void MyLevelsList::Choose(size_t row) {
    const size_t index = static_cast<size_t>(page_) * rows.size() + row;
    // A row past the last level has no name to play.
    if (index >= names_.size() || !play) return;
    // All rows are locked before play runs, so a second press cannot start another level.
    for (const Row& r : rows) SetPressable(r.button.get(), false);
    play(names_[index]);
}

}  // namespace tandem
