/*
 * Pages through any number of worlds with two cards: the parity of selectedWorldUI_ decides which
 * card is current and which is spare. Start places the current card and hides the other, and each
 * step slides the spare in with the new world while the current one leaves. Pressing a card's
 * button fills the level select and moves this whole screen; BackToWorldSelect returns it to the
 * position recorded in Start.
 */
#include "ui/screens/world_select_screen.hpp"

#include <algorithm>

#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

int WorldSelectScreen::WorldCount() const {
    return worlds ? static_cast<int>(worlds->assetsList.size()) : 0;
}

void WorldSelectScreen::Start() {
    rectTransform_ = engine::RequireRectTransform(gameObject());
    originalPosition_ = rectTransform_->anchoredPosition();
    // The listeners hold a Ref and test it, so a press after the screen is gone does nothing.
    engine::Ref<WorldSelectScreen> self(this);
    for (auto& card : worldEntities) {
        if (!card) continue;
        for (engine::Button* button : {card->worldButton.get(), card->bonusWorldButton.get()})
            if (button)
                button->onClick.AddListener([self] {
                    if (self) self->GoToLevelSelect();
                });
        card->DisableNow();
    }
    // A stored or authored world index is brought within the list before it is used.
    int count = WorldCount();
    int recent = recentlyVisistedWorld ? recentlyVisistedWorld->value : 0;
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order. With 5 worlds a stored 9 becomes 4.
    selectedWorldUI_ = std::clamp(recent, 0, std::max(count - 1, 0));
    if (WorldEntity* card = CurrentCard(); card && count > 0) {
        card->EnableNow();
        if (card->rectTransform) card->rectTransform->SetAnchoredPosition({0, 0});
        card->SetWorld(selectedWorldUI_);
        // LockCheck reads the index that SetWorld has just stored, so the two calls cannot be
        // swapped.
        LockCheck(*card);
    }
    if (WorldEntity* spare = SpareCard(); spare && spare->rectTransform)
        spare->rectTransform->SetAnchoredPosition({0, -levelSelectPosition.y});
    CheckNavButtons();
}

void WorldSelectScreen::LockCheck(WorldEntity& card) {
    // Without a stored value only world 0 is open. With a value of 2, worlds 0 to 2 are open and 3
    // is locked.
    int furthest = maxVisistedWorld ? maxVisistedWorld->value : 0;
    if (card.worldIndex() > furthest)
        card.Lock();
    else
        card.Unlock();
}

void WorldSelectScreen::CheckNavButtons() {
    int count = WorldCount();
    selectedWorldUI_ = std::clamp(selectedWorldUI_, 0, std::max(count - 1, 0));
    bool previous = selectedWorldUI_ > 0;
    bool next = selectedWorldUI_ < count - 1;  // never with a single world
    SetPressable(previousButton.get(), previous);
    SetShown(previousIndicator.get(), previous);
    SetPressable(nextButton.get(), next);
    SetShown(nextIndicator.get(), next);
}

void WorldSelectScreen::Step(int direction) {
    int target = selectedWorldUI_ + direction;
    if (target < 0 || target >= WorldCount()) return;
    // Both cards are looked up before selectedWorldUI_ changes, because the change swaps their
    // roles.
    WorldEntity* current = CurrentCard();
    WorldEntity* spare = SpareCard();
    if (!current || !spare) return;
    // With the default 1080, a step of 1 starts the spare at -1080 and sends the current card to
    // 1080; a step of -1 mirrors this.
    engine::Vec2 side = worldSelectPosition * static_cast<float>(direction);
    // A slide left from a quick earlier step would otherwise keep moving a card away from its new
    // path.
    current->StopTweens();
    spare->StopTweens();
    if (spare->rectTransform) spare->rectTransform->SetAnchoredPosition(-side);
    if (current->rectTransform)
        MoveAnchored(*current->rectTransform, side, worldsTransitionTime).SetEase(transitionEase);
    current->FadeOut();
    if (spare->rectTransform)
        MoveAnchored(*spare->rectTransform, {0, 0}, worldsTransitionTime).SetEase(transitionEase);
    spare->FadeIn();
    selectedWorldUI_ = target;
    spare->SetWorld(selectedWorldUI_);
    LockCheck(*spare);
}

void WorldSelectScreen::NextWorld() {
    Step(1);
}

void WorldSelectScreen::PreviousWorld() {
    Step(-1);
}

void WorldSelectScreen::MoveScreen(engine::Vec2 to) {
    if (!rectTransform_) return;
    // Each axis has its own tween, and both are stopped so that going back midway does not leave
    // two moves pulling at the screen.
    moveX_.Kill();
    moveY_.Kill();
    moveX_ = MoveAnchoredAxis(*rectTransform_, 0, to.x, transitionTime).SetEase(transitionEase);
    moveY_ = MoveAnchoredAxis(*rectTransform_, 1, to.y, transitionTime).SetEase(transitionEase);
}

void WorldSelectScreen::GoToLevelSelect() {
    LevelsList* world = worlds ? worlds->At<LevelsList>(selectedWorldUI_) : nullptr;
    if (!world) return;
    // Both card buttons lead here, so this flag alone separates the bonus levels from the world
    // itself.
    if (isBonusWorld && isBonusWorld->value && world->bonusLevels) world = world->bonusLevels.get();
    if (LevelSelectScreen* levels = levelSelectScreen.get()) levels->SetWorld(*world);
    engine().Get<SaveLoadManager>().CurrentLevel(world->FallbackWorldTitle());
    MoveScreen(levelSelectPosition);
}

void WorldSelectScreen::BackToWorldSelect() {
    MoveScreen(originalPosition_);
}

void WorldSelectScreen::RefreshLanguage() {
    for (auto& card : worldEntities)
        if (card) card->RefreshWorld();
    if (levelSelectScreen) levelSelectScreen->RefreshLanguage();
}

}  // namespace tandem
