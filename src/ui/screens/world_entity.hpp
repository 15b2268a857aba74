#pragma once

#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/math/color.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace tandem {

class LevelsList;
class LocalizedTextObject;
class UserSettings;

// One world card of the world select: the world's picture and title, the button that chooses
// it and, once earned, the button of its bonus world.
class WorldEntity : public engine::Component {
  public:
    engine::Ref<DataAssetsList> worlds;
    engine::Ref<IntValue> levelsPassed;
    engine::Ref<IntValue> loadedWorld;
    engine::Ref<BoolValue> bonusWorld;
    engine::Ref<UserSettings> user;
    engine::Ref<engine::Image> worldImage;
    engine::Ref<engine::Text> worldTitle;
    engine::Ref<engine::Button> worldButton;
    engine::Ref<engine::Button> bonusWorldButton;
    engine::Ref<engine::SceneObject> bonusWorldButtonBgObject;
    // Shown over the picture while the world is closed (optional).
    engine::Ref<engine::Image> lockImage;
    // Shown while the world is closed: what opens it (optional). `lockReasonWords` holds the
    // sentence, with "{world}" standing for the title of the world before this one.
    engine::Ref<engine::Text> lockReason;
    engine::Ref<LocalizedTextObject> lockReasonWords;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    float fadingTime = 0.4f;
    float shakingStrength = 20;

    void SetWorld(int worldIndexInList);
    void RefreshWorld();
    void FadeIn();
    void FadeOut();
    void EnableNow();
    void DisableNow();
    void Lock();
    void Unlock();
    void SetCurrentWorld();
    void SetCurrentBonusWorld();
    // Stops this card's own slides and fades where they stand.
    void StopTweens();

    int worldIndex() const { return worldIndex_; }
    LevelsList* world() const { return world_.get(); }
    bool locked() const { return locked_; }

  private:
    void ShowLockReason();
    void Shake(engine::Button* button);

    int worldIndex_ = 0;
    engine::Ref<LevelsList> world_;
    bool locked_ = false;
    engine::TweenHandle fade_;
};

}  // namespace tandem
