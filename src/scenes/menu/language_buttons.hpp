#pragma once

#include "engine/engine.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

struct ProgressKit;

// The options page's language grid under `parent`, at height `y`: a button per language (its
// icon and its own name in its own script), laid out from the right for right-to-left
// languages.
void BuildLanguageGrid(engine::Engine& e, ProgressKit& kit, engine::SceneObject& card,
                       engine::Transform& parent, float y);

}  // namespace tandem
