#pragma once

#include "content/cell_catalogue.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace tandem {

struct BoardKit;

// Adds what a cell of `role` does in play to its template object (relays, goal, door, switch,
// fragile ground, guide-cell tint, pawn registration), wired to the kit's shared assets.
void AddCellBehaviour(engine::Engine& engine, BoardKit& kit, engine::SceneObject& cell,
                      CellRole role);

}  // namespace tandem
