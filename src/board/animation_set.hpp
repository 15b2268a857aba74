#pragma once

#include "engine/asset.hpp"

namespace tandem {

class ScriptableAnimation;

// One appearing and one leaving animation; the level flow picks a set for each level.
class AnimationSet : public engine::Asset {
  public:
    ScriptableAnimation* In = nullptr;
    ScriptableAnimation* Out = nullptr;
};

}  // namespace tandem
