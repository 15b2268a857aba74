/*
 * Polls four keys each frame while input is allowed and raises the event of the first one found
 * newly pressed.
 */
#include "play/pc_input.hpp"

#include <utility>

#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace tandem {

void PCInput::Update() {
    if (!canMove) return;
    const engine::Input& input = engine().Get<engine::Input>();
    const std::pair<engine::Key, const engine::Ref<GameEvent>*> keys[] = {
        {engine::Key::E, &redForward},
        {engine::Key::D, &redBackward},
        {engine::Key::Q, &blueForward},
        {engine::Key::A, &blueBackward},
    };
    // The order of the table decides ties: E and Q pressed in the same frame move only red.
    for (const auto& [key, event] : keys) {
        if (!input.GetKeyDown(key)) continue;
        if (GameEvent* e = event->get()) e->Raise();
        return;
    }
}

}  // namespace tandem
