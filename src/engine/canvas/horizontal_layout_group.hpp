/*
 * Selects LayoutGroup's horizontal direction by passing false to its constructor.
 */
#pragma once

#include "engine/canvas/layout_group.hpp"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
