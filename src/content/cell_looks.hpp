#pragma once

#include <string>

#include "content/cell_catalogue.hpp"

namespace engine {
class Engine;
class Template;
}  // namespace engine

namespace tandem {

struct BoardKit;

// The template of one cell type: its look (meshes and materials), its pool component and the
// behaviour of its role, wired to the kit's shared assets.
engine::Template& CreateCellTemplate(engine::Engine& engine, BoardKit& kit, CellRole role,
                                     const std::string& name);

}  // namespace tandem
