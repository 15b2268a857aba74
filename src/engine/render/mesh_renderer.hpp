#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer_component.hpp"

namespace engine {

// Draws one primitive mesh, or a mesh made in code, with its material at its object's
// transform, while enabled and active.
class MeshRenderer : public RendererComponent {
  public:
    MeshKind mesh = MeshKind::Cube;
    // Drawn instead of `mesh` when set.
    Ref<Mesh> customMesh;
};

}  // namespace engine
