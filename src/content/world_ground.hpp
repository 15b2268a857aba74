#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class MeshRenderer;
}

namespace tandem {

class CellRecolorer;
class GroundLooks;

// On a plain ground tile: whenever the tile is placed (taken from its pool), it takes the look
// of the world being played, grass, ice or stone, in one of the look's variants, and its guide
// recolourer takes that look as the tile's own.
class WorldGround : public engine::Component {
  public:
    engine::Ref<GroundLooks> looks;
    engine::Ref<engine::MeshRenderer> tile;
    engine::Ref<CellRecolorer> recolorer;

    // Takes the current world's look now.
    void TakeWorldLook();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    int variant_ = 0;
};

}  // namespace tandem
