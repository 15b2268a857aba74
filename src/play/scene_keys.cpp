/*
 * Polls two keys each frame and raises the event tied to each, skipping a key whose event
 * reference is unset.
 */
#include "play/scene_keys.hpp"

#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace tandem {

void SceneKeys::Update() {
    const engine::Input& input = engine().Get<engine::Input>();
    if (input.GetKeyDown(engine::Key::R) && restartRequested) restartRequested->Raise();
    if (input.GetKeyDown(engine::Key::Escape) && backRequested) backRequested->Raise();
}

}  // namespace tandem
