/*
 * Covers the screen with a growing picture, loads a scene, and uncovers it on entry with a
 * shrinking one. AnimateIn and AnimateOut each set the starting scale, pick a picture and hand the
 * movement to ScaleTo, whose completion loads the scene or deactivates the image. They share one
 * tween, and changing_ blocks a second AnimateIn.
 */
#include "ui/scene_transitions.hpp"

#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "engine/transform.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace tandem {

void SceneTransitions::Awake() {
    if (!engine().Get<LiveComponent<SceneTransitions>>().Claim(*this)) gameObject().Destroy();
}

void SceneTransitions::Start() {
    // A copy rejected in Awake must not animate, even if Start still reaches it.
    if (FindLive<SceneTransitions>(engine()) != this) return;
    AnimateOut();
}

bool SceneTransitions::ShowRandomSprite() {
    // Both callers ignore the result, so with an empty list the cover still moves, showing the
    // picture the image already has.
    if (transitionSprites.empty()) {
        engine::Log::Error(std::string(kNoSprites));
        return false;
    }
    // The result is used as an index unchecked, so this relies on Range leaving out its upper
    // bound.
    int r = engine().random().Range(0, static_cast<int>(transitionSprites.size()));
    transitionImage->sprite = transitionSprites[static_cast<size_t>(r)].sprite;
    CheckRotation(r);
    return true;
}

void SceneTransitions::CheckRotation(int random) {
    if (!transitionImage || random < 0 || random >= static_cast<int>(transitionSprites.size()))
        return;
    float angle = transitionSprites[static_cast<size_t>(random)].randomRotation
                      ? engine().random().Range(0.0f, 360.0f)
                      : 0.0f;
    transitionImage->transform().localRotation = engine::Quat::Euler({0, 0, angle});
}

void SceneTransitions::SetScale(float scale) {
    transitionImage->transform().localScale = {scale, scale, scale};
}

engine::TweenHandle SceneTransitions::ScaleTo(float scale, engine::Ease ease) {
    // A cover still moving is stopped where it is, never completed, before the next one starts.
    tween_.Kill();
    tween_ =
        engine::TweenLocalScale(transitionImage->transform(), scale, transitionTime).SetEase(ease);
    return tween_;
}

void SceneTransitions::AnimateIn(int sceneIndex) {
    if (changing_ || !transitionImage) return;
    changing_ = true;
    transitionImage->gameObject().SetActive(true);
    SetScale(0);
    ShowRandomSprite();
    engine::Ref<SceneTransitions> self(this);
    // ScaleTo kills an uncovering still in progress, so its completion cannot deactivate the image
    // under the new cover. After a successful load request changing_ stays true, and further
    // requests are ignored until the scene goes.
    ScaleTo(targetScale, inTransitionEasing).OnComplete([self, sceneIndex] {
        if (!self) return;
        engine::SceneManager& scenes = self->engine().scenes();
        scenes.Load(sceneIndex);
        // A scene that cannot be loaded (logged) leaves this one usable under its cover.
        if (!scenes.loadPending()) self->changing_ = false;
    });
}

void SceneTransitions::AnimateOut() {
    if (!transitionImage) return;
    transitionImage->gameObject().SetActive(true);
    SetScale(targetScale);
    ShowRandomSprite();
    engine::Ref<engine::Image> image = transitionImage;
    ScaleTo(0, outTransitionEasing).OnComplete([image] {
        if (image) image->gameObject().SetActive(false);
    });
}

}  // namespace tandem
