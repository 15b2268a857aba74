#pragma once

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

// The option in use among its choices (an input scheme, a language) cannot be pressed; instead
// of looking greyed out it keeps its face and gets an accent ring, so it reads as chosen.
class ChosenRing : public engine::Component {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> ring;

    bool chosen() const { return ring && ring->gameObject().activeSelf(); }

  protected:
    void LateUpdate() override;
};

}  // namespace tandem
