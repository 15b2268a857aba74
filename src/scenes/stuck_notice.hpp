#pragma once

#include "engine/ref.hpp"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace tandem {

class GameEvent;
class AssetHolder;

// Shows the scene's notice that no move is left, in the current language (the holder's object
// is a Language) with the restart icon, each time `stuck` is raised while `host` is enabled.
// Without a notice or a language it warns instead.
void WireStuckNotice(engine::SceneObject& host, const engine::Ref<GameEvent>& stuck,
                     engine::Ref<AssetHolder> language, engine::Ref<engine::Sprite> icon);

}  // namespace tandem
