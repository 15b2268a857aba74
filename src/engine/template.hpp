#pragma once

#include <functional>

#include "engine/asset.hpp"

namespace engine {

class SceneObject;

// A template object: a named factory that builds a fresh object tree each time it is cloned
// (Engine::Instantiate). Templates are compared by identity: two templates are the same only if
// they are the same asset.
class Template : public Asset {
  public:
    using Factory = std::function<SceneObject&(Engine&)>;

    Template() = default;
    explicit Template(Factory factory) : factory_(std::move(factory)) {}

    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    bool HasFactory() const { return static_cast<bool>(factory_); }
    SceneObject& Build(Engine& engine) const { return factory_(engine); }

  private:
    Factory factory_;
};

}  // namespace engine
