#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class Material;
}

namespace tandem {

// Blends named colours of a material (the sky in use) towards those of another material.
class MaterialColorLerp : public engine::Component {
  public:
    float lerpTime = 1.5f;
    engine::Ref<engine::Material> targetMaterial;
    std::vector<std::string> colorNames;

    // Kills the running blend where it stands, then tweens every listed colour of targetMaterial
    // from its present value to that of `newColors` over lerpTime.
    void ChangeMaterial(const engine::Material& newColors);
    void ClearAllColorTweens();
    void InitTweensList();

    size_t runningTweens() const;

  protected:
    void OnDisable() override;

  private:
    std::optional<std::vector<engine::TweenHandle>> colorTweens_;
};

}  // namespace tandem
