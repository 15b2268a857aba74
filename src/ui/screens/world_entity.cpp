#include "ui/screens/world_entity.hpp"

#include "engine/scene_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void WorldEntity::SetWorld(int worldIndexInList) {
    worldIndex_ = worldIndexInList;
    world_ = worlds ? worlds->At<LevelsList>(worldIndexInList) : nullptr;
    LevelsList* world = world_.get();
    if (!world) return;
    RefreshWorld();
    if (WorldImage) WorldImage->sprite = world->worldImage;
    bool bonus = user && world->bonusLevels && user->AccessToBonus(*world);
    SetShown(BonusWorldButton ? &BonusWorldButton->gameObject() : nullptr, bonus);
    SetShown(BonusWorldButtonBGObject.get(), bonus);
    gameObject().name = world->name() + ", " + world->FallbackWorldTitle();
}

void WorldEntity::RefreshWorld() {
    LevelsList* world = world_.get();
    Language* language = world ? CurrentLanguage(engine()) : nullptr;
    if (!language || !WorldTitle) return;
    language->ChangeFonts({WorldTitle.get()});
    WorldTitle->text = world->WorldTitle(*language);
}

void WorldEntity::Lock() {
    locked_ = true;
    SetPressable(WorldButton.get(), false);
    SetPressable(BonusWorldButton.get(), false);
    // The title fades rather than turning grey, so it keeps the colour that reads on the card
    // in every palette.
    if (WorldTitle) WorldTitle->SetStateTint(engine::Color(1, 1, 1, 0.45f));
    if (WorldImage) WorldImage->color = engine::Color(1, 1, 1, 0.5f);
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, true);
}

void WorldEntity::Unlock() {
    locked_ = false;
    SetPressable(WorldButton.get(), true);
    SetPressable(BonusWorldButton.get(), true);
    if (WorldTitle) WorldTitle->SetStateTint(engine::Color::White());
    if (WorldImage) WorldImage->color = engine::Color::White();
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, false);
}

void WorldEntity::EnableNow() {
    fade_.Kill();
    SetGroupNow(canvasGroup.get(), true);
}

void WorldEntity::DisableNow() {
    fade_.Kill();
    SetGroupNow(canvasGroup.get(), false);
}

void WorldEntity::FadeIn() {
    FadeGroupShown(fade_, canvasGroup.get(), true, FadingTime);
}

void WorldEntity::FadeOut() {
    FadeGroupShown(fade_, canvasGroup.get(), false, FadingTime);
}

void WorldEntity::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    tweens.KillTweensOf(gameObject());
    if (rectTransform) tweens.KillTweensOf(rectTransform->gameObject());
}

void WorldEntity::Shake(engine::Button* button) {
    if (!button) return;
    engine::ShakePosition(button->transform(), 0.5f, ShakingStrength, 10, 90, false, true);
}

void WorldEntity::SetCurrentWorld() {
    LevelsList* world = world_.get();
    if (!world) return;
    if (loadedWorld) loadedWorld->value = worldIndex_;
    if (LevelsPassed)
        LevelsPassed->value =
            SaveLoadManager::Instance(engine()).LevelsPassed(world->FallbackWorldTitle());
    if (bonusWorld) bonusWorld->value = false;
    Shake(WorldButton.get());
}

void WorldEntity::SetCurrentBonusWorld() {
    LevelsList* world = world_.get();
    if (!world || !world->bonusLevels) return;
    if (loadedWorld) loadedWorld->value = worldIndex_;
    if (LevelsPassed)
        LevelsPassed->value = SaveLoadManager::Instance(engine()).LevelsPassed(
            world->bonusLevels->FallbackWorldTitle());
    if (bonusWorld) bonusWorld->value = true;
    Shake(BonusWorldButton.get());
}

}  // namespace tandem
