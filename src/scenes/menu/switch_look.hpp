#pragma once

#include "engine/canvas/image.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

// An on/off switch: the knob on the right of an accent track when on, on the left of a grey
// track when off.
class SwitchLook : public engine::Component {
  public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> track;
    engine::Ref<engine::Image> offKnob;

  protected:
    void LateUpdate() override;
};

}  // namespace tandem
