#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace tandem {

class ColorValue;

// Lets a canvas picture follow a colour role: every frame it copies a shared colour variable
// (kept by a ColorVarLabel) or a material colour (kept by a RecolorMaterial) onto a Graphic,
// keeping the Graphic's own alpha. Canvas pictures have no material of their own to recolour.
class GraphicColorFollower : public engine::Component {
  public:
    engine::Ref<ColorValue> colorVariable;
    engine::Ref<engine::Material> material;
    std::string colorName;  // of `material`; empty: its main colour
    engine::Ref<engine::Graphic> target;

    void Apply();

  protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace tandem
