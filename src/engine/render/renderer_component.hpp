#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/render/material.hpp"

namespace engine {

// What every drawn component shares (MeshRenderer, LineRenderer): the material it is drawn with.
// Look a renderer up as RendererComponent when either kind will do.
class RendererComponent : public Component {
  public:
    // The material drawn: usually a shared asset; after material() this renderer's own copy.
    // Assigning it (another asset, or a copy obtained earlier) is how a renderer switches look.
    // Empty: the backend draws a plain white kStandard surface.
    Ref<Material> sharedMaterial;

    // This renderer's own copy of the material it draws, made on first use: changing it changes
    // this object only. When sharedMaterial already is one of this renderer's copies, that copy
    // is returned; otherwise sharedMaterial is copied (a white kStandard material when empty) and
    // the copy becomes sharedMaterial. Copies live as long as the renderer, so a copy kept
    // elsewhere stays valid after another material is assigned; copying the same source again
    // refreshes and reuses its earlier copy instead of piling up new ones.
    Material& material();

    // Whether `m` is one of the copies this renderer owns.
    bool OwnsMaterial(const Material* m) const;

  private:
    struct OwnCopy {
        Ref<Material> source;  // what was copied; compared by identity
        std::unique_ptr<Material> copy;
    };
    std::vector<OwnCopy> copies_;
};

}  // namespace engine
