#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_code.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_file.hpp"

namespace tandem {

// Share codes of level images (board/level_code.hpp): a cell's value in a code is the place of
// its type in the catalogue (content/cells.json), so the catalogue's order is part of the code
// format and new types go at its end.

// The role of each cell value, in catalogue order.
std::vector<CellRole> LevelCodeRoles(const CellCatalogue& catalogue);

// The cells of a picture: each pixel the place of its type; a colour of no type is a hole.
LevelCells CellsOfImage(const RgbaImage& image, const CellCatalogue& catalogue);
// The picture of the cells, each in its type's colour.
RgbaImage ImageOfCells(const LevelCells& cells, const CellCatalogue& catalogue);

// The code of a picture (as it is: check it is a playable level first).
LevelCodeEncode LevelCodeOfImage(const RgbaImage& image, const CellCatalogue& catalogue);

struct LevelCodeImage {
    std::optional<RgbaImage> image;
    std::string error;  // one line, "level code: PROBLEM", when image is empty
};
// The level picture a code describes, refused as DecodeLevelCode refuses.
LevelCodeImage ImageOfLevelCode(std::string_view code, const CellCatalogue& catalogue);

}  // namespace tandem
