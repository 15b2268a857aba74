/*
 * Fixes the LayoutGroup constructor's flag to true and adds nothing else.
 */
#pragma once

#include "engine/canvas/layout_group.hpp"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
