#pragma once

#include <vector>

#include "engine/canvas/image.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

// One picture the cover may show, and whether it is turned by a random angle when used.
struct SpriteTransition {
    engine::Ref<engine::Sprite> sprite;
    bool randomRotation = false;
};

// Hides every scene change behind an animated cover: a full-screen picture grows until it covers
// the screen, the next scene is loaded, and the new scene's own copy shrinks away to reveal it.
// One per scene: a second copy destroys its own object and the first stays.
//
// States: covered (on entry) -> uncovering -> idle (image inactive) -> covering -> scene
// replaced. A change asked for while one is already covering is ignored, so a double press
// loads the scene once.
class SceneTransitions : public engine::Component {
  public:
    static constexpr std::string_view kNoSprites =
        "SceneTransitions: transitionSprites is empty, index out of range";

    std::vector<SpriteTransition> transitionSprites;
    float transitionTime = 1;
    engine::Ease inTransitionEasing = engine::Ease::InQuad;
    engine::Ease outTransitionEasing = engine::Ease::OutQuad;
    // The uniform scale at which the cover fills the screen.
    float targetScale = 1;
    engine::Ref<engine::Image> transitionImage;

    // Covers the screen, then loads scene `sceneIndex`. Ignored while a change is under way.
    void AnimateIn(int sceneIndex);
    // Uncovers the screen; runs by itself when the component first starts.
    void AnimateOut();
    // Turns the cover for entry `random` of transitionSprites.
    void CheckRotation(int random);

    // A scene change has been asked for and the scene has not been replaced yet.
    bool changing() const { return changing_; }
    // The cover is growing or shrinking.
    bool animating() const { return tween_.IsPlaying(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Shows a randomly chosen entry on the image; false when there is nothing to show.
    bool ShowRandomSprite();
    void SetScale(float scale);
    engine::TweenHandle ScaleTo(float scale, engine::Ease ease);

    engine::TweenHandle tween_;
    bool changing_ = false;
};

}  // namespace tandem
