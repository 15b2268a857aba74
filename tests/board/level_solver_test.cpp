#include "board/level_solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/board_state.hpp"
#include "board/drawn_board.hpp"
#include "board/grid_manager.hpp"

namespace tandem {
namespace {

// A plain breadth-first search over whole board values: the reference the solver must match.
struct Reference {
    int optimum = -1;
    uint64_t shortest = 0;  // distinct shortest move lists
};
Reference BreadthFirst(const BoardState& start) {
    auto key = [](const BoardState& s) {
        std::string k(reinterpret_cast<const char*>(&s.doorsOpen), 1);
        for (int x = 0; x < s.rows(); ++x)
            for (int y = 0; y < s.columns(); ++y) k.push_back(static_cast<char>(s.grid.at(x, y)));
        return k;
    };
    std::unordered_map<std::string, int> depth{{key(start), 0}};
    std::vector<std::pair<BoardState, uint64_t>> layer{{start, 1}};
    for (int d = 0; !layer.empty(); ++d) {
        Reference found;
        for (const auto& [s, paths] : layer)
            if (s.won()) found = {d, found.shortest + paths};
        if (found.optimum >= 0) return found;
        std::vector<std::pair<BoardState, uint64_t>> next;
        std::unordered_map<std::string, size_t> at;
        for (const auto& [s, paths] : layer) {
            for (MoveToken m : kAllMoves) {
                BoardState n = s;
                if (!Apply(n, m).moved()) continue;
                const std::string k = key(n);
                auto [it, fresh] = depth.emplace(k, d + 1);
                if (!fresh && it->second != d + 1) continue;
                auto [slot, added] = at.emplace(k, next.size());
                if (added) next.push_back({n, 0});
                next[slot->second].second += paths;
            }
        }
        layer = std::move(next);
    }
    return {};
}

// Plays `moves` on the scene's GridManager with the special cells' effects written out by
// hand, and tells whether both goals end up occupied: a check of the solver's moves that does
// not go through BoardState.
bool Wins(const BoardState& board, const std::vector<MoveToken>& moves) {
    GridManager gm;
    gm.grid = board.grid;
    bool open = false;
    for (MoveToken m : moves) {
        const MoveCall call = CallFor(m);
        const CellIndex from = gm.FindIndexInGrid(call.colorID);
        const CellIndex to = gm.MoveBoxOnGrid(call.forward, call.colorID, call.anchorID);
        if (to.IsNone()) return false;
        if (board.kind(from) == CellRole::Fragile) gm.NullifyCell(from.x, from.y);
        if (board.kind(to) == CellRole::Switch && !open) {
            open = true;
            for (CellIndex d : board.doors) gm.ChangeElement(d.x, d.y, 1);
        }
    }
    const CellIndex r = gm.FindIndexInGrid(kRedId), b = gm.FindIndexInGrid(kBlueId);
    return board.kind(r) == CellRole::RedGoal && board.kind(b) == CellRole::BlueGoal;
}

void ExpectShortest(const BoardState& board, const std::string& what) {
    SolveLimits limits;
    limits.countShortest = true;
    const SolveResult s = Solve(board, limits);
    const Reference ref = BreadthFirst(board);
    EXPECT_FALSE(s.gaveUp) << what;
    ASSERT_EQ(s.optimum, ref.optimum) << what;
    if (!s.solved()) return;
    EXPECT_EQ(s.moves.size(), static_cast<size_t>(s.optimum)) << what;
    EXPECT_EQ(s.shortestSolutions, ref.shortest) << what;
    EXPECT_TRUE(Wins(board, s.moves)) << what;
    BoardState replay = board;
    EXPECT_EQ(ApplyAll(replay, s.moves), s.moves.size()) << what;
    EXPECT_TRUE(replay.won()) << what;
}

TEST(LevelSolver, MatchesBreadthFirstSearchOnDrawnBoards) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int optimum;  // as worked out by hand or by the reference; -1: unsolvable
    };
    const std::vector<Case> cases = {
        {"goals too far apart for the bond", {"r...", ".R.b", "...B"}, -1},
        {"no goals at all", {".....", "..R..", ".....", "..B..", "....."}, -1},
        {"open field", {".......", ".R...r.", ".......", ".B...b.", "......."}, 8},
        {"maze of walls and holes",
         {"R.W...", "._W.W.", "B.W.W.", "..._Wr", "W.W..b", "......"},
         -1},
        {"doors stay shut without a switch",
         {"._....", "B_....", ".DR...", "rD....", ".D_.D.", "b....."},
         -1},
        {"a switch opens every door",
         {"._....", "B_.S..", ".DR...", "rD....", ".D_.D.", "b....."},
         22},
        {"fragile ground and walls",
         {"W.....", ".F...F", "...Wr_", "F.F.._", "R..b_.", "..B..."},
         11},
        {"fragile made solid", {"W.....", "......", "...Wr_", "......", "R..b_.", "..B..."}, 9},
        {"walls removed", {"......", ".F...F", "....r_", "F.F.._", "R..b_.", "..B..."}, 5},
    };
    for (const auto& c : cases) {
        const BoardState board = Draw(c.rows);
        ExpectShortest(board, c.what);
        EXPECT_EQ(Solve(board).optimum, c.optimum) << c.what;
    }
}

// Random small boards with every kind of cell: the solver's optimum, its move list and its count
// of shortest solutions agree with the plain search on each.
TEST(LevelSolver, MatchesBreadthFirstSearchOnRandomBoards) {
    std::mt19937 random(20261224);
    const std::string mix = "........_WFFDS";
    int solved = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> rows(6, std::string(6, '.'));
        for (auto& row : rows)
            for (char& c : row) c = mix[random() % mix.size()];
        rows[1][1] = 'R';
        rows[3][2] = 'B';
        // The goals a bond apart, so that most boards can be won.
        const int gx = 3 + static_cast<int>(random() % 3), gy = 3 + static_cast<int>(random() % 3);
        const CellIndex ring[] = {{-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {-2, 1}, {-1, 2}};
        const CellIndex d = ring[random() % 6];
        rows[static_cast<size_t>(gx)][static_cast<size_t>(gy)] = 'b';
        rows[static_cast<size_t>(gx + d.x)][static_cast<size_t>(std::clamp(gy + d.y, 0, 5))] = 'r';
        const BoardState board = Draw(rows);
        std::string what = "board " + std::to_string(round) + ":";
        for (const auto& row : rows) what += " " + row;
        ExpectShortest(board, what);
        solved += Solve(board).solved() ? 1 : 0;
    }
    EXPECT_GT(solved, 15) << "the random boards should not all be unsolvable";
}

TEST(LevelSolver, GivesUpAtTheStateCapWithoutAVerdict) {
    const BoardState open = Draw({".......", ".R...r.", ".......", ".B...b.", "......."});
    SolveLimits tight;
    tight.maxStates = 3;
    const SolveResult capped = Solve(open, tight);
    EXPECT_TRUE(capped.gaveUp);
    EXPECT_FALSE(capped.solved());
    EXPECT_FALSE(capped.unsolvable());
    EXPECT_EQ(capped.statesStored, 3u);
    EXPECT_EQ(capped.stateCap, 3u);

    // An unsolvable board searched to the end is a verdict, not a give-up: here the goals can
    // be reached on the board as drawn, but not once the fragile ground has broken behind the
    // pawns; with the goals out of the bond's reach it is known without a search.
    const SolveResult broken = Solve(Draw({"RFF..", ".FFFr", "BFF.F", "._F_b"}));
    EXPECT_TRUE(broken.unsolvable());
    EXPECT_GT(broken.statesVisited, 30u);
    const SolveResult apart = Solve(Draw({"r...", ".R.b", "...B"}));
    EXPECT_TRUE(apart.unsolvable());
    EXPECT_EQ(apart.statesVisited, 0u);

    // The default cap keeps the search within its memory budget.
    EXPECT_EQ(DefaultStateCap(open, 1 << 20), (uint64_t{1} << 20) / SolverBytesPerState(open));
}

// A search run a few states at a time comes to the same verdict, move list and work as one run
// at once, also when it gives up.
TEST(LevelSolver, InSlicesGivesTheSameResult) {
    const std::pair<std::vector<std::string>, uint64_t> boards[] = {
        {{"._....", "B_.S..", ".DR...", "rD....", ".D_.D.", "b....."}, 0},
        {{"RFF..", ".FFFr", "BFF.F", "._F_b"}, 0},
        {{".......", ".R...r.", ".......", ".B...b."}, 5},
        {{"r...", ".R.b", "...B"}, 0},
    };
    for (const auto& [rows, cap] : boards) {
        SolveLimits limits;
        limits.maxStates = cap;
        const SolveResult whole = Solve(Draw(rows), limits);
        SolverRun run(Draw(rows), limits);
        int slices = 1;
        while (!run.Advance(3)) ++slices;
        EXPECT_TRUE(run.done());
        EXPECT_EQ(run.result().optimum, whole.optimum) << rows[0];
        EXPECT_EQ(run.result().moves, whole.moves) << rows[0];
        EXPECT_EQ(run.result().gaveUp, whole.gaveUp) << rows[0];
        EXPECT_EQ(run.result().statesVisited, whole.statesVisited) << rows[0];
        if (whole.statesVisited > 6) {
            EXPECT_GT(slices, 2) << rows[0];
        }
    }
}

TEST(MoveTokens, RoundTripAndRejectOthers) {
    for (MoveToken t : kAllMoves) EXPECT_EQ(ParseToken(TokenText(t)), t);
    EXPECT_EQ(ParseToken("R"), std::nullopt);
    EXPECT_EQ(ParseToken("r+"), std::nullopt);
}

}  // namespace
}  // namespace tandem
