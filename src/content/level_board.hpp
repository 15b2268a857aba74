#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board_state.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_file.hpp"

namespace tandem {

// A level image read through the cell catalogue: the grid id and the role of every cell, indexed
// [row, column] with row 0 the image's top row. This is what the solver and the validator work on.
struct LevelBoard {
    int rows = 0;
    int columns = 0;
    std::vector<int> ids;
    std::vector<CellRole> roles;

    int id(int x, int y) const { return ids[static_cast<size_t>(x) * columns + y]; }
    CellRole role(int x, int y) const { return roles[static_cast<size_t>(x) * columns + y]; }
};

struct BoardLoad {
    std::optional<LevelBoard> board;
    std::string error;  // "FILE: problem" when board is empty
};

// Decodes an image cell by cell: black is a hole, white is ground, a colour of the catalogue is
// its type, any other colour is a hole. Refuses a board without exactly one red and one blue pawn,
// or whose pawns do not stand on each other's ring (two cells apart in a line, or a knight's move).
BoardLoad DecodeLevelBoard(const RgbaImage& image, const CellCatalogue& catalogue,
                           const std::string& path);

// What a world's level must have besides its pawns: "" when the board has a red and a blue goal,
// else "has no red goal (needs one)" or the like. A board given to the solver alone may lack them
// (it is then unsolvable); a level of a world may not.
std::string MissingGoals(const LevelBoard& board);

// The board as the rules and the solver take it.
inline BoardState BoardStateOf(const LevelBoard& board) {
    return BoardState::FromCells(board.rows, board.columns, board.ids, board.roles);
}

// LoadLevelPng followed by DecodeLevelBoard.
BoardLoad LoadLevelBoard(const std::string& path, const CellCatalogue& catalogue);

}  // namespace tandem
