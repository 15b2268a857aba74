#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/level_board.hpp"

namespace tandem {

// The four move requests, as written on the command line.
enum class MoveToken { RedForward, RedBackward, BlueForward, BlueBackward };

const char* TokenText(MoveToken token);  // "R+", "R-", "B+", "B-"
std::optional<MoveToken> ParseToken(const std::string& text);

struct Solution {
    bool solvable = false;
    std::vector<MoveToken> moves;  // a shortest winning sequence when solvable
    uint64_t statesVisited = 0;
};

// Breadth-first search over the full rules of play: the pawns move exactly as the board's
// GridManager moves them; a pawn arriving on a switch opens every door (they become ground); a
// fragile cell becomes a hole once the pawn that stood on it moves away; the level is won when
// the red pawn rests on a red goal and the blue pawn on a blue goal.
Solution SolveLevel(const LevelBoard& board);

}  // namespace tandem
