#pragma once

#include <string>

#include "engine/ref.hpp"

namespace engine {

class Engine;

// A data asset: an authored object that lives for the whole run, is shared by every scene and
// keeps its field values across scene loads. The Assets registry owns every asset.
class Asset : public Trackable {
  public:
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }
    // The engine whose registry owns this asset; null for an asset made outside any registry.
    Engine* engine() const { return engine_; }

  private:
    friend class Assets;
    std::string name_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
