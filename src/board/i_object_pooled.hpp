#pragma once

#include "engine/ref.hpp"

namespace tandem {

class SceneObjectPool;

// What an object handed out by a pool carries: the pool it belongs to, and the way back to it.
class IObjectPooled {
  public:
    virtual ~IObjectPooled() = default;

    virtual engine::Ref<SceneObjectPool> GetPool() const = 0;
    virtual void SetPool(engine::Ref<SceneObjectPool> pool) = 0;
    virtual void ReturnToPool() = 0;
};

}  // namespace tandem
