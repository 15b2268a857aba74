#pragma once

#include <string>
#include <vector>

#include "board/cell_index.hpp"
#include "board/level_image.hpp"
#include "board/move_notation.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct BoardContent;

// One entry of a replay: a move request, or an undo of the last move accepted (U).
struct ReplayMove {
    ReplayMove(MoveToken move) : token(move) {}
    static ReplayMove Undo() {
        ReplayMove undo(MoveToken::RedForward);
        undo.undo = true;
        return undo;
    }
    MoveToken token;
    bool undo = false;
};

struct ReplayStep {
    MoveToken token;
    CellIndex cell;  // the mover's new cell; (-1, -1) when the move was refused
    // An undo: `cell` is where the pawn it moved back stands now, (-1, -1) when there was
    // nothing to undo (and nothing changed).
    bool undo = false;
};

struct ReplayResult {
    bool ok = false;
    std::string error;  // why the replay could not run
    std::vector<ReplayStep> steps;
    std::string grid;  // GridManager::ToString() of the final board
    // Whether each pawn rests on its goal on the final board (not whether it ever did).
    bool redOnGoal = false;
    bool blueOnGoal = false;
    bool solved = false;     // the level was declared won at some point
    int solvedInSteps = -1;  // the step count the level was declared solved with
    int stepCount = 0;       // the step counter at the end (the path on the board)
};

// Builds `level` in `engine` with the real board, cells and pawns (headless: the caller runs no
// other frames), sends each move as its move request event, lets every animation finish after
// each one, and reports where the mover went and how the board ended.
// An undo goes through the scene's own undo (LevelHistory), as the undo key does.
ReplayResult ReplayLevel(engine::Engine& engine, BoardContent& content, const LevelImage& level,
                         const std::vector<ReplayMove>& moves);
// A move list as replay entries.
std::vector<ReplayMove> AsReplayMoves(const std::vector<MoveToken>& moves);

}  // namespace tandem
