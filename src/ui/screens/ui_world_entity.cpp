/*
 * Presents a world as a card and records it in shared values when the player chooses it. SetWorld
 * ties the card to an entry of the world list, and the title, picture and bonus button follow from
 * that; RefreshWorld redoes just the title when the language changes. Lock and Unlock are called
 * from outside, as the card does not judge for itself whether its world is open. SetCurrentWorld
 * and SetCurrentBonusWorld publish the choice for others to read.
 */
#include "ui/screens/ui_world_entity.hpp"

#include "engine/scene_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "progress/levels_list.hpp"
#include "progress/s_user_settings.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void UI_WorldEntity::SetWorld(int worldIndexInList) {
    worldIndex_ = worldIndexInList;
    myWorld = worlds ? worlds->At<LevelsList>(worldIndexInList) : nullptr;
    LevelsList* world = myWorld.get();
    if (!world) return;
    RefreshWorld();
    if (WorldImage) WorldImage->sprite = world->worldImage;
    // The bonus button needs all three: user settings, a bonus world, and the player's access to
    // it.
    bool bonus = user && world->bonusLevels && user->AccessToBonus(*world);
    SetShown(BonusWorldButton ? &BonusWorldButton->gameObject() : nullptr, bonus);
    SetShown(BonusWorldButtonBGObject.get(), bonus);
    gameObject().name = world->name() + ", " + world->FallbackWorldTitle();
}

void UI_WorldEntity::RefreshWorld() {
    LevelsList* world = myWorld.get();
    // The language is looked up just when there is a world, so the one check below covers both.
    Language* language = world ? CurrentLanguage(engine()) : nullptr;
    if (!language || !WorldTitle) return;
    language->ChangeFonts({WorldTitle.get()});
    WorldTitle->text = world->WorldTitle(*language);
}

void UI_WorldEntity::Lock() {
    locked_ = true;
    SetPressable(WorldButton.get(), false);
    SetPressable(BonusWorldButton.get(), false);
    // The title fades rather than turning grey, so it keeps the colour that reads on the card
    // in every palette.
    if (WorldTitle) WorldTitle->SetStateTint(engine::Color(1, 1, 1, 0.45f));
    if (WorldImage) WorldImage->color = engine::Color(1, 1, 1, 0.5f);
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, true);
}

void UI_WorldEntity::Unlock() {
    // Cards are reused for other worlds, so this must undo everything Lock changes; whatever it
    // missed would carry over to an open world.
    locked_ = false;
    SetPressable(WorldButton.get(), true);
    SetPressable(BonusWorldButton.get(), true);
    if (WorldTitle) WorldTitle->SetStateTint(engine::Color::White());
    if (WorldImage) WorldImage->color = engine::Color::White();
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, false);
}

void UI_WorldEntity::EnableNow() {
    // A fade still running would go on changing the group after it was set, so it is ended first.
    fade_.Kill();
    SetGroupNow(myCanvasGroup.get(), true);
}

void UI_WorldEntity::DisableNow() {
    fade_.Kill();
    SetGroupNow(myCanvasGroup.get(), false);
}

void UI_WorldEntity::FadeIn() {
    FadeGroupShown(fade_, myCanvasGroup.get(), true, FadingTime);
}

void UI_WorldEntity::FadeOut() {
    FadeGroupShown(fade_, myCanvasGroup.get(), false, FadingTime);
}

void UI_WorldEntity::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    // Tweens are stopped by the object they belong to, and myTransform may sit on another object
    // than the card.
    tweens.KillTweensOf(gameObject());
    if (myTransform) tweens.KillTweensOf(myTransform->gameObject());
}

void UI_WorldEntity::Shake(engine::Button* button) {
    if (!button) return;
    engine::ShakePosition(button->transform(), 0.5f, ShakingStrength, 10, 90, false, true);
}

void UI_WorldEntity::SetCurrentWorld() {
    LevelsList* world = myWorld.get();
    if (!world) return;
    if (loadedWorld) loadedWorld->value = worldIndex_;
    if (LevelsPassed)
        LevelsPassed->value =
            SaveLoadManager::Instance(engine()).LevelsPassed(world->FallbackWorldTitle());
    // Written for ordinary worlds too, or an earlier bonus choice would still stand.
    if (bonusWorld) bonusWorld->value = false;
    Shake(WorldButton.get());
}

void UI_WorldEntity::SetCurrentBonusWorld() {
    LevelsList* world = myWorld.get();
    if (!world || !world->bonusLevels) return;
    // A bonus world is stored under the index of the world it belongs to; the flag below tells the
    // two apart, and the passed levels are read under the bonus world's own title.
    if (loadedWorld) loadedWorld->value = worldIndex_;
    if (LevelsPassed)
        LevelsPassed->value = SaveLoadManager::Instance(engine()).LevelsPassed(
            world->bonusLevels->FallbackWorldTitle());
    if (bonusWorld) bonusWorld->value = true;
    Shake(BonusWorldButton.get());
}

}  // namespace tandem
