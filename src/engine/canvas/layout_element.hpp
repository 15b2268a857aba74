#pragma once

#include "engine/component.hpp"

namespace engine {

// Overrides what a layout group sees of one child: skip it altogether, or use a fixed preferred
// width or height (a negative value keeps the child's own).
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace engine
