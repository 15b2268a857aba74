#pragma once

#include <functional>
#include <vector>

#include "engine/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/ref.hpp"

namespace tandem {

class Recolorable;

// One colour role of the scene. Targets register while their component is enabled; palettes
// leave hooks in `newTargetAdded`, so a target registered later takes their colour at once.
class ColorLabel : public engine::Asset {
  public:
    using Handler = std::function<void(Recolorable&)>;

    // An ordered list of handlers, each tagged with its owner; the same owner may be present
    // several times. Remove drops the owner's most recently added occurrence.
    class TargetAddedHandlers {
      public:
        void Add(const void* owner, Handler handler) {
            handlers_.push_back({owner, std::move(handler)});
        }
        void Remove(const void* owner);
        void Invoke(Recolorable& target) const;
        size_t size() const { return handlers_.size(); }
        bool empty() const { return handlers_.empty(); }

      private:
        struct Entry {
            const void* owner;
            Handler handler;
        };
        std::vector<Entry> handlers_;
    };

    TargetAddedHandlers newTargetAdded;

    // Registers the target (once) and lets every hook recolour it, in the order they were added.
    void Add(Recolorable& newTarget);
    void Remove(Recolorable& newTarget);
    // Recolours every registered target, in registration order.
    void Recolor(engine::Color newColor);

    const std::vector<engine::Ref<Recolorable>>& recolorTargets() const { return recolorTargets_; }

  private:
    std::vector<engine::Ref<Recolorable>> recolorTargets_;
};

}  // namespace tandem
