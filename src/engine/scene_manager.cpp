/*
 * Records a requested scene and swaps it in later: ApplyPending destroys the current scene, then
 * runs the new one's builder inside a construction scope.
 */
#include "engine/scene_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

void SceneManager::Load(int index) {
    if (!IsRegistered(index)) {
        Log::Error("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    pending_ = index;
}

void SceneManager::LoadImmediately(int index) {
    Load(index);
    ApplyPending();
}

void SceneManager::ApplyPending() {
    if (!pending_) return;
    int index = *pending_;
    // Emptied before the builder runs, so a Load made by the builder is kept for the next
    // ApplyPending.
    pending_.reset();
    engine_.DestroyScene();
    active_ = index;
    Engine::ConstructionScope scope(engine_);
    builders_.at(index)(engine_);
}

}  // namespace engine
