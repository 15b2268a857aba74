#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer_component.hpp"

namespace engine {

// Draws one primitive mesh with its material at its object's transform, while enabled and
// active.
class MeshRenderer : public RendererComponent {
  public:
    MeshKind mesh = MeshKind::Cube;
};

}  // namespace engine
