#pragma once

#include "engine/canvas/image.hpp"
#include "engine/canvas/pointer_events.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/response.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

class TabGroup;

// One tab of a TabGroup: when it first starts it takes its own object's image as its
// background and joins its group; the pointer entering, leaving and clicking it go to the
// group. `tabPage` is shown while the tab is selected.
class TabButton : public engine::Component,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerClickHandler {
  public:
    engine::Ref<TabGroup> tabGroup;
    engine::Ref<engine::SceneObject> tabPage;
    engine::Response<> onTabSelected;
    engine::Response<> onTabDeselected;

    engine::Image* background() const { return background_.get(); }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;

  private:
    engine::Ref<engine::Image> background_;
};

}  // namespace tandem
