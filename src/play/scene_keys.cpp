#include "play/scene_keys.hpp"

#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "ui/closes_on_back.hpp"

namespace tandem {

void SceneKeys::Update() {
    // A dialogue on screen takes the keys (Escape answers it); R waits for it too.
    if (dialogueShown && dialogueShown()) return;
    const engine::Input& input = engine().Get<engine::Input>();
    if (input.GetKeyDown(engine::Key::R) && restartRequested) restartRequested->Raise();
    if (!input.GetKeyDown(engine::Key::Escape)) return;
    // An open panel (the options) closes first; the scene is left only from the board.
    if (auto* panel = engine().FindObjectOfType<ClosesOnBack>()) {
        panel->Close();
        return;
    }
    if (backRequested) backRequested->Raise();
}

}  // namespace tandem
