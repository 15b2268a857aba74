#pragma once

#include "engine/ref.hpp"

namespace engine {
class Material;
}

namespace tandem {

// What the theme switcher needs of a world: its sky material (none leaves the sky unchanged).
// Worlds carry it; the switcher finds it in the world list without knowing the world type.
class WorldSkybox {
  public:
    virtual ~WorldSkybox() = default;
    engine::Ref<engine::Material> worldSkybox;
};

}  // namespace tandem
