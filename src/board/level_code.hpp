#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_role.hpp"

namespace tandem {

// Share codes: a whole level as one short word of plain text that a player can paste into a
// chat, an e-mail or an address bar and get back cell for cell.
//
// A level here is a grid of cell values, each the number of a cell type in the game's list of
// types (content/cells.json: 0 hole, 1 ground, ...). The code is written in Crockford's base 32
// (digits and capital letters without I, L, O, U: nothing a URL escapes, nothing a chat turns
// into markup, nothing two fonts confuse). Reading ignores case, spaces, line breaks and
// hyphens, and takes O for 0 and I or L for 1, so a code broken over two lines by a mail program
// or retyped from a screen still reads.
//
// Layout, in 5-bit characters, the first bit of each the highest:
//   1 character   the format version (kLevelCodeVersion)
//   4 characters  a 20-bit checksum (CRC-32 of every other character, low bits)
//   7 + 7 bits    the board's width - 1 and height - 1
//   the cells     row by row from the top, each left to right: "0" ground, "10" hole, "11" and
//                 4 bits for any value from 0 to 15
//   zero bits to the end of the last character
// A typical 8 x 8 level takes 25 to 40 characters.
inline constexpr int kLevelCodeVersion = 1;
// The largest board a code may describe, a side.
inline constexpr int kMaxLevelCodeSide = 64;
// The highest cell value a code can carry.
inline constexpr int kMaxLevelCodeValue = 15;

// A board as a code carries it: `values` row by row from the top row, rows * columns of them.
struct LevelCells {
    int rows = 0;
    int columns = 0;
    std::vector<uint8_t> values;

    uint8_t at(int x, int y) const {
        return values[static_cast<size_t>(x) * static_cast<size_t>(columns) +
                      static_cast<size_t>(y)];
    }
    friend bool operator==(const LevelCells&, const LevelCells&) = default;
};

struct LevelCodeEncode {
    std::string code;
    std::string error;  // why the board has no code ("level code: ..."); empty when it has one
};

// The code of a board. Refused (with the reason) when a side is not from 1 to
// kMaxLevelCodeSide, the values do not fill the board or one is above kMaxLevelCodeValue; the
// board need not be playable.
LevelCodeEncode EncodeLevelCode(const LevelCells& cells);

struct LevelCodeDecode {
    std::optional<LevelCells> cells;
    std::string error;  // one line, "level code: PROBLEM", when cells is empty
};

// Reads a code back into a playable board. `roles` gives the role of each cell value in the
// game's list of types; a value beyond the list names no type. Refuses, naming the problem: an
// empty code, a character no code uses, an unknown version, a size beyond kMaxLevelCodeSide, a
// code cut short or too long, a wrong checksum, a value no type has, anything but exactly one
// pawn of each colour, and pawns that are not bonded. Only the declared board is ever
// allocated.
LevelCodeDecode DecodeLevelCode(std::string_view code, std::span<const CellRole> roles);

}  // namespace tandem
