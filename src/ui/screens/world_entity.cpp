/*
 * Fills one card from the world at a given index and keeps it in step with the language and the
 * lock state. SetWorld stores the index and the list entry that the other methods read, so it
 * comes first; Lock or Unlock follows, since both rewrite the lock reason for that index. The fade
 * methods share one handle, which lets a later call replace a running fade. SetCurrentWorld and
 * SetCurrentBonusWorld publish the player's choice through value objects.
 */
#include "ui/screens/world_entity.hpp"

#include "engine/scene_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "localization/localized_text_object.hpp"
#include "localization/placeholders.hpp"
#include "progress/levels_list.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void WorldEntity::SetWorld(int worldIndexInList) {
    // The index is stored even when no entry is found; world_ is then null, so RefreshWorld and
    // both SetCurrent methods return early and the card keeps its earlier picture and title.
    worldIndex_ = worldIndexInList;
    world_ = worlds ? worlds->At<LevelsList>(worldIndexInList) : nullptr;
    LevelsList* world = world_.get();
    if (!world) return;
    // This also runs ShowLockReason with the lock state of the card's former world, so Lock or
    // Unlock has to be called afterwards for the new index.
    RefreshWorld();
    if (worldImage) worldImage->sprite = world->worldImage;
    bool bonus = user && world->bonusLevels && user->AccessToBonus(*world);
    SetShown(bonusWorldButton ? &bonusWorldButton->gameObject() : nullptr, bonus);
    SetShown(bonusWorldButtonBgObject.get(), bonus);
    gameObject().name = world->name() + ", " + world->FallbackWorldTitle();
}

void WorldEntity::RefreshWorld() {
    LevelsList* world = world_.get();
    Language* language = world ? CurrentLanguage(engine()) : nullptr;
    if (!language || !worldTitle) return;
    language->ChangeFonts({worldTitle.get()});
    worldTitle->text = world->WorldTitle(*language);
    ShowLockReason();
}

void WorldEntity::ShowLockReason() {
    engine::Text* reason = lockReason.get();
    if (!reason) return;
    SetShown(&reason->gameObject(), locked_);
    LevelsList* previous = worlds ? worlds->At<LevelsList>(worldIndex_ - 1) : nullptr;
    Language* language = CurrentLanguage(engine());
    // The sentence names the entry before this one: index 3 takes the title of entry 2. When the
    // world is open or a part is missing, the text is cleared so that no sentence from an earlier
    // world remains.
    if (!locked_ || !previous || !language || !lockReasonWords) {
        reason->text.clear();
        return;
    }
    language->ChangeFonts({reason});
    reason->text = FillPlaceholders(lockReasonWords->GetCorrespondingText(language->languageCode),
                                    {{"world", previous->WorldTitle(*language)}});
}

void WorldEntity::Lock() {
    locked_ = true;
    SetPressable(worldButton.get(), false);
    SetPressable(bonusWorldButton.get(), false);
    // The title fades rather than turning grey, so it keeps the colour that reads on the card
    // in every palette.
    if (worldTitle) worldTitle->SetStateTint(engine::Color(1, 1, 1, 0.45f));
    if (worldImage) worldImage->color = engine::Color(1, 1, 1, 0.5f);
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, true);
    ShowLockReason();
}

void WorldEntity::Unlock() {
    locked_ = false;
    SetPressable(worldButton.get(), true);
    SetPressable(bonusWorldButton.get(), true);
    if (worldTitle) worldTitle->SetStateTint(engine::Color::White());
    if (worldImage) worldImage->color = engine::Color::White();
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, false);
    ShowLockReason();
}

void WorldEntity::EnableNow() {
    // Otherwise a running fade would go on writing the opacity after it has been set.
    fade_.Kill();
    SetGroupNow(canvasGroup.get(), true);
}

void WorldEntity::DisableNow() {
    fade_.Kill();
    SetGroupNow(canvasGroup.get(), false);
}

void WorldEntity::FadeIn() {
    FadeGroupShown(fade_, canvasGroup.get(), true, fadingTime);
}

void WorldEntity::FadeOut() {
    FadeGroupShown(fade_, canvasGroup.get(), false, fadingTime);
}

void WorldEntity::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    tweens.KillTweensOf(gameObject());
    // The rect transform is assigned separately and may sit on another object, so tweens are
    // killed on both.
    if (rectTransform) tweens.KillTweensOf(rectTransform->gameObject());
}

void WorldEntity::Shake(engine::Button* button) {
    if (!button) return;
    engine::ShakePosition(button->transform(), 0.5f, shakingStrength, 10, 90, false, true);
}

void WorldEntity::SetCurrentWorld() {
    LevelsList* world = world_.get();
    if (!world) return;
    if (loadedWorld) loadedWorld->value = worldIndex_;
    if (levelsPassed)
        levelsPassed->value =
            engine().Get<SaveLoadManager>().LevelsPassed(world->FallbackWorldTitle());
    if (bonusWorld) bonusWorld->value = false;
    Shake(worldButton.get());
}

void WorldEntity::SetCurrentBonusWorld() {
    LevelsList* world = world_.get();
    if (!world || !world->bonusLevels) return;
    // The index stays that of the parent world, while the passed count is looked up under the
    // bonus list's own title; the flag tells the two choices apart.
    if (loadedWorld) loadedWorld->value = worldIndex_;
    if (levelsPassed)
        levelsPassed->value =
            engine().Get<SaveLoadManager>().LevelsPassed(world->bonusLevels->FallbackWorldTitle());
    if (bonusWorld) bonusWorld->value = true;
    Shake(bonusWorldButton.get());
}

}  // namespace tandem
