#pragma once

#include "engine/asset.hpp"
#include "engine/ref.hpp"

namespace tandem {

class ScriptableAnimation;

// One appearing and one leaving animation; the level flow picks a set for each level.
class AnimationSet : public engine::Asset {
  public:
    engine::Ref<ScriptableAnimation> in;
    engine::Ref<ScriptableAnimation> out;
};

}  // namespace tandem
