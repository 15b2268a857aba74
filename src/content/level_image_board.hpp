#pragma once

#include "board/level_image.hpp"
#include "board/level_solver.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"

namespace tandem {

// A level picture as it is kept in memory (a level of a world) read through the cell catalogue,
// as DecodeLevelBoard reads an image file; `name` stands for the file in messages.
BoardLoad BoardOfLevelImage(const LevelImage& image, const CellCatalogue& catalogue,
                            const std::string& name);

}  // namespace tandem
