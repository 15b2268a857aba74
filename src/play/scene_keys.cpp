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
    using engine::Key;
    if (input.GetKeyDown(Key::R)) RaiseIfSet(restartRequested);
    // An open panel (the options) takes the keys: Escape closes it first, and nothing acts on
    // the board behind it; the scene is left only from the board.
    if (auto* panel = engine().FindObjectOfType<ClosesOnBack>()) {
        if (input.GetKeyDown(Key::Escape)) panel->Close();
        return;
    }
    if (input.GetKeyDown(Key::Escape)) RaiseIfSet(backRequested);
    const bool shift = input.GetKey(Key::Shift);
    if ((input.GetKeyDown(Key::Z) && !shift) || input.GetKeyDown(Key::Backspace))
        RaiseIfSet(undoRequested);
    if (input.GetKeyDown(Key::Y) || (input.GetKeyDown(Key::Z) && shift)) RaiseIfSet(redoRequested);
    if (input.GetKeyDown(Key::H)) RaiseIfSet(hintRequested);
}

}  // namespace tandem
