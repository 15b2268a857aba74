/*
 * Checks the level search on small hand-drawn boards with known shortest lengths, including boards
 * that have no solution. Each drawing becomes a board of ids and roles, the search runs on it, and
 * the moves it returns are replayed on a separate grid. The expected length guards against longer
 * answers, and the replay against moves that are refused or do not end on the goals. A last test
 * converts move tokens to text and back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/grid_manager.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "content/level_solver.hpp"

namespace tandem {
namespace {

// A board drawn with the symbols of content/cells.json.
LevelBoard Draw(const std::vector<std::string>& rows) {
    // Ground, both goals, Switch and Fragile share id 1 and differ only in role, so the ids alone
    // cannot tell them apart. A symbol outside the table makes at() throw.
    static const std::map<char, std::pair<int, CellRole>> kSymbols = {
        {'_', {0, CellRole::Hole}},    {'.', {1, CellRole::Ground}},
        {'R', {8, CellRole::RedPawn}}, {'B', {9, CellRole::BluePawn}},
        {'r', {1, CellRole::RedGoal}}, {'b', {1, CellRole::BlueGoal}},
        {'D', {5, CellRole::Door}},    {'S', {1, CellRole::Switch}},
        {'F', {1, CellRole::Fragile}}, {'W', {4, CellRole::Wall}},
    };
    LevelBoard b;
    b.rows = static_cast<int>(rows.size());
    // The width comes from the first row and the cells are stored row after row, so a drawing
    // needs at least one row, and rows of equal length.
    b.columns = static_cast<int>(rows[0].size());
    for (const auto& row : rows) {
        for (char c : row) {
            b.ids.push_back(kSymbols.at(c).first);
            b.roles.push_back(kSymbols.at(c).second);
        }
    }
    return b;
}

// Plays `moves` with the real GridManager and the special-cell effects, and tells whether both
// goals end up occupied — an independent check of what the search returns.
bool Wins(const std::vector<std::string>& rows, const std::vector<MoveToken>& moves) {
    LevelBoard board = Draw(rows);
    GridManager gm;
    gm.grid = Grid(board.rows, board.columns);
    for (int x = 0; x < board.rows; ++x)
        for (int y = 0; y < board.columns; ++y) gm.grid.at(x, y) = board.id(x, y);
    bool open = false;
    for (MoveToken m : moves) {
        bool red = m == MoveToken::RedForward || m == MoveToken::RedBackward;
        // The flag is mirrored for blue: RedForward and BlueBackward pass true, RedBackward and
        // BlueForward pass false.
        bool forward = m == MoveToken::RedForward || m == MoveToken::BlueBackward;
        int mover = red ? 8 : 9;
        // Read before the move, because afterwards the grid holds the pawn's new cell and the one
        // it left could no longer be found this way.
        CellIndex from = gm.FindIndexInGrid(mover);
        CellIndex to = gm.MoveBoxOnGrid(forward, mover, red ? 9 : 8);
        if (to.IsNone()) return false;
        // Roles come from the drawn board, which stays unchanged, while effects go into the live
        // grid. The cell breaks only after the pawn has left it.
        if (board.role(from.x, from.y) == CellRole::Fragile) gm.NullifyCell(from.x, from.y);
        // The first landing by either pawn opens the doors for good, and later landings change
        // nothing. Door cells take id 1, the id Ground has in the symbol table.
        if (board.role(to.x, to.y) == CellRole::Switch && !open) {
            open = true;
            for (int x = 0; x < board.rows; ++x)
                for (int y = 0; y < board.columns; ++y)
                    if (board.role(x, y) == CellRole::Door) gm.ChangeElement(x, y, 1);
        }
    }
    CellIndex r = gm.FindIndexInGrid(8), b = gm.FindIndexInGrid(9);
    return board.role(r.x, r.y) == CellRole::RedGoal && board.role(b.x, b.y) == CellRole::BlueGoal;
}

TEST(LevelSolver, FindsShortestSolutionsUnderEveryRule) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int optimum;  // -1: unsolvable
    };
    // The last two boards differ only in the S at row 1, column 3, counted from 0: without it
    // there is no solution, with it the shortest takes 22 moves.
    std::vector<Case> cases = {
        {"goals too far apart for the bond", {"r...", ".R.b", "...B"}, -1},
        {"no goals at all", {".....", "..R..", ".....", "..B..", "....."}, -1},
        {"open field", {".......", ".R...r.", ".......", ".B...b.", "......."}, 8},
        {"doors stay shut without a switch",
         {"._....", "B_....", ".DR...", "rD....", ".D_.D.", "b....."},
         -1},
        {"a switch opens every door",
         {"._....", "B_.S..", ".DR...", "rD....", ".D_.D.", "b....."},
         22},
    };
    for (const auto& c : cases) {
        Solution s = SolveLevel(Draw(c.rows));
        if (c.optimum < 0) {
            EXPECT_FALSE(s.solvable) << c.what;
            continue;
        }
        ASSERT_TRUE(s.solvable) << c.what;
        EXPECT_EQ(static_cast<int>(s.moves.size()), c.optimum) << c.what;
        // The length alone does not show that the moves can be played, so they are replayed from
        // the same drawing.
        EXPECT_TRUE(Wins(c.rows, s.moves)) << c.what;
    }
}

TEST(LevelSolver, FragileGroundAndWallsChangeTheOptimum) {
    // The same board with its fragile cells made solid, and with its walls removed: breaking
    // ground behind a pawn and walls stopping the bond each lengthen the shortest solution.
    const std::vector<std::string> board = {"W.....", ".F...F", "...Wr_",
                                            "F.F.._", "R..b_.", "..B..."};
    // Copies the drawing on each call, so every variant starts from the full board and has just
    // one symbol replaced.
    auto replace = [&](char from, char to) {
        auto rows = board;
        for (auto& row : rows)
            for (char& c : row)
                if (c == from) c = to;
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        size_t optimum;
    };
    // Solid ground saves 11 - 9 = 2 moves and removing the walls saves 11 - 5 = 6, so a search
    // that ignored one of these rules would return 9 or 5 for the board as drawn.
    std::vector<Case> cases = {
        {"as drawn", board, 11},
        {"fragile made solid", replace('F', '.'), 9},
        {"walls removed", replace('W', '.'), 5},
    };
    for (const auto& c : cases) {
        Solution s = SolveLevel(Draw(c.rows));
        ASSERT_TRUE(s.solvable) << c.what;
        EXPECT_EQ(s.moves.size(), c.optimum) << c.what;
        EXPECT_TRUE(Wins(c.rows, s.moves)) << c.what;
    }
}

TEST(MoveTokens, RoundTripAndRejectOthers) {
    for (MoveToken t : {MoveToken::RedForward, MoveToken::RedBackward, MoveToken::BlueForward,
                        MoveToken::BlueBackward})
        EXPECT_EQ(ParseToken(TokenText(t)), t);
    // Text that is no token gives an empty optional; a letter alone and a lower-case letter are
    // both refused.
    EXPECT_EQ(ParseToken("R"), std::nullopt);
    EXPECT_EQ(ParseToken("r+"), std::nullopt);
}

}  // namespace
}  // namespace tandem
