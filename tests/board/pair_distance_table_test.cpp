#include "board/pair_distance_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "board/drawn_board.hpp"
#include "board/level_solver.hpp"

namespace tandem {
namespace {

// The relaxed board with the pair placed on it, as CheckStep reads it.
struct PlacedView {
    const RelaxedBoard& board;
    int red;
    int blue;
    int rows() const { return board.rows; }
    int columns() const { return board.columns; }
    int32_t at(int x, int y) const {
        const int i = x * board.columns + y;
        if (i == red) return kRedId;
        if (i == blue) return kBlueId;
        return board.ids[static_cast<size_t>(i)];
    }
};

// The whole table the plain way: every move of every placement forwards through the rules, then
// a breadth-first search over the reversed moves from the winning placements.
std::vector<uint16_t> ReferenceDistances(const RelaxedBoard& board) {
    const int cells = board.rows * board.columns;
    std::vector<std::vector<int>> into(static_cast<size_t>(cells) * 12);
    for (int red = 0; red < cells; ++red) {
        const CellIndex r{red / board.columns, red % board.columns};
        for (int k = 0; k < 12; ++k) {
            const CellIndex b{r.x + kRingOffsets[k].x, r.y + kRingOffsets[k].y};
            if (b.x < 0 || b.x >= board.rows || b.y < 0 || b.y >= board.columns) continue;
            const PlacedView view{board, red, b.x * board.columns + b.y};
            for (MoveToken move : kAllMoves) {
                const bool movesRed = MovesRed(move);
                const CellIndex from = movesRed ? r : b, anchor = movesRed ? b : r;
                const auto step =
                    ChooseStep(CallFor(move).forward, from.x - anchor.x, from.y - anchor.y);
                if (!step) continue;
                const StepCheck check = CheckStep(view, from, *step, anchor);
                if (!check.allowed()) continue;
                const CellIndex nr = movesRed ? check.to : r, nb = movesRed ? b : check.to;
                const int ring = RingNumber(nb.x - nr.x, nb.y - nr.y);
                if (ring < 0) continue;
                into[static_cast<size_t>((nr.x * board.columns + nr.y) * 12 + ring)].push_back(
                    red * 12 + k);
            }
        }
    }
    std::vector<uint16_t> dist(into.size(), PairDistanceTable::kFar);
    std::deque<int> queue;
    for (int red = 0; red < cells; ++red) {
        for (int k = 0; k < 12; ++k) {
            const int bx = red / board.columns + kRingOffsets[k].x;
            const int by = red % board.columns + kRingOffsets[k].y;
            if (bx < 0 || bx >= board.rows || by < 0 || by >= board.columns) continue;
            if ((board.goals[static_cast<size_t>(red)] & RelaxedBoard::kRedGoal) &&
                (board.goals[static_cast<size_t>(bx * board.columns + by)] &
                 RelaxedBoard::kBlueGoal)) {
                dist[static_cast<size_t>(red * 12 + k)] = 0;
                queue.push_back(red * 12 + k);
            }
        }
    }
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (int from : into[static_cast<size_t>(node)]) {
            if (dist[static_cast<size_t>(from)] != PairDistanceTable::kFar) continue;
            dist[static_cast<size_t>(from)] =
                static_cast<uint16_t>(dist[static_cast<size_t>(node)] + 1);
            queue.push_back(from);
        }
    }
    return dist;
}

// A random relaxed board: ground, holes, walls (bond blockers) and other cells a pawn may not
// enter but the bond may pass, with a few goals of each colour.
RelaxedBoard RandomBoard(std::mt19937& random, int rows, int columns) {
    RelaxedBoard board;
    board.rows = rows;
    board.columns = columns;
    const int32_t mix[] = {kGroundId, kGroundId, kGroundId,      kGroundId, kGroundId,
                           kGroundId, kHoleId,   kBondBlockerId, 5};
    for (int i = 0; i < rows * columns; ++i) {
        board.ids.push_back(mix[random() % std::size(mix)]);
        const unsigned goal = random() % 40;
        board.goals.push_back(goal == 0   ? RelaxedBoard::kRedGoal
                              : goal == 1 ? RelaxedBoard::kBlueGoal
                              : goal == 2 ? RelaxedBoard::kRedGoal | RelaxedBoard::kBlueGoal
                                          : 0);
    }
    return board;
}

// The lazily filled table gives every placement the distance of the whole backward search,
// asked in any order, and with a limit it is exact up to the limit and above it beyond.
TEST(PairDistanceTable, AgreesWithTheWholeSearchOnRandomBoards) {
    std::mt19937 random(73);
    for (int round = 0; round < 30; ++round) {
        const int rows = 3 + static_cast<int>(random() % 8);
        const int columns = 3 + static_cast<int>(random() % 8);
        const RelaxedBoard board = RandomBoard(random, rows, columns);
        const std::vector<uint16_t> expected = ReferenceDistances(board);
        const std::string what = "round " + std::to_string(round);

        PairDistanceTable table(board);
        std::vector<int> order(expected.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::shuffle(order.begin(), order.end(), random);
        for (int node : order)
            ASSERT_EQ(table.Distance(node / 12, node % 12), expected[static_cast<size_t>(node)])
                << what << ", placement " << node;

        const int limit = static_cast<int>(random() % 6);
        PairDistanceTable limited(board);
        for (int node : order) {
            const uint16_t d = limited.Distance(node / 12, node % 12, limit);
            const uint16_t want = expected[static_cast<size_t>(node)];
            if (want <= limit)
                ASSERT_EQ(d, want) << what << ", limit " << limit << ", placement " << node;
            else
                ASSERT_GT(d, limit) << what << ", limit " << limit << ", placement " << node;
        }
    }
}

// A limited question leaves the far side of the board alone.
TEST(PairDistanceTable, AnsweringNearTheGoalsReachesOnlyWhatItNeeds) {
    RelaxedBoard open;
    open.rows = open.columns = 64;
    open.ids.assign(64 * 64, kGroundId);
    open.goals.assign(64 * 64, 0);
    open.goals[0] = RelaxedBoard::kRedGoal;
    open.goals[2 * 64] = RelaxedBoard::kBlueGoal;  // two rows below: ring offset (2, 0)
    PairDistanceTable table(open);
    EXPECT_EQ(table.Distance(0, RingNumber(2, 0)), 0);
    EXPECT_GT(table.Distance(63 * 64 + 63, 0, 3), 3);
    EXPECT_LT(table.placementsReached(), size_t{64 * 64 * 12 / 20});
}

// Searches given one cache share the table of boards with the same relaxed board, and their
// answers are those of searches on their own.
TEST(SolverCache, BoardsWithTheSameRelaxedBoardShareOneTable) {
    const BoardState fragile = Draw({"W.....", ".F...F", "...Wr_", "F.F.._", "R..b_.", "..B..."});
    const BoardState whole = Draw({"W.....", "......", "...Wr_", "....._", "R..b_.", "..B..."});
    const BoardState holes = Draw({"_.....", ".F...F", "..._r_", "F.F.._", "R..b_.", "..B..."});
    SolverCache cache;
    for (const BoardState* board : {&fragile, &whole, &holes, &fragile}) {
        const SolveResult alone = Solve(*board);
        const SolveResult shared = Solve(*board, {}, &cache);
        EXPECT_EQ(shared.optimum, alone.optimum);
        EXPECT_EQ(shared.moves, alone.moves);
        EXPECT_EQ(shared.statesVisited, alone.statesVisited);
    }
    EXPECT_EQ(cache.tables(), 2u);  // fragile ground is whole ground on the relaxed board
}

// A length limit gives the same answer when the board is won within it, and no verdict when
// not.
TEST(LevelSolver, AMaxOptimumCutsTheSearchShortWithoutAVerdict) {
    const BoardState board = Draw({"W.....", ".F...F", "...Wr_", "F.F.._", "R..b_.", "..B..."});
    const SolveResult free = Solve(board);
    ASSERT_EQ(free.optimum, 11);
    SolveLimits limits;
    limits.maxOptimum = 11;
    const SolveResult within = Solve(board, limits);
    EXPECT_EQ(within.moves, free.moves);
    EXPECT_EQ(within.statesVisited, free.statesVisited);
    EXPECT_FALSE(within.overMaxOptimum);
    limits.maxOptimum = 10;
    const SolveResult shorter = Solve(board, limits);
    EXPECT_FALSE(shorter.solved());
    EXPECT_TRUE(shorter.overMaxOptimum);
    EXPECT_FALSE(shorter.unsolvable());
    EXPECT_FALSE(shorter.gaveUp);
    // Goals no placement can reach are still a verdict.
    const SolveResult apart = Solve(Draw({"r...", ".R.b", "...B"}), limits);
    EXPECT_TRUE(apart.unsolvable());
}

}  // namespace
}  // namespace tandem
