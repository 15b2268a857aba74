#pragma once

#include <string>

#include "board/level_image.hpp"
#include "engine/subsystem.hpp"
#include "scenes/scene_index.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// What the one-level scene (kOneLevelSceneIndex) plays next: set it, then load that scene. It
// lives for the whole run, so it survives the scene change (`engine.Get<OneLevelRequest>()`).
class OneLevelRequest : public engine::Subsystem {
  public:
    explicit OneLevelRequest(engine::Engine& /*engine*/) {}

    LevelImage level;
    // The name of the player's own level this is (MyLevels), whose best a win keeps; "" when
    // the level is none of theirs (a share code, a draft): a win saves nothing.
    std::string myLevelName;
    // The scene loaded after the win, or when the player leaves through the HUD.
    int returnScene = kMenuSceneIndex;
};

}  // namespace tandem
