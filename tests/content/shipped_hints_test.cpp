/*
 * Checks hints against the solver on the shipped level images and a few generated boards. Each
 * board is expanded into a handful of positions, and at each the hint must agree with a fresh
 * solve: won, stuck, or a move that shortens the shortest solution by one. The solver is the
 * reference, so it has to finish on each position tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include "board/level_hint.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "content/level_generator.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(TANDEM_SOURCE_DIR) / "content";

// The hint from `state` leads one move nearer the win: the move is allowed and the optimum from
// where it leads is one less.
void ExpectHintLeadsOn(const BoardState& state, const std::string& where) {
    const SolveResult before = Solve(state);
    // A solver that gave up says nothing about whether the board can be won, and the Stuck check
    // below needs a definite no. ASSERT leaves only this helper, so the remaining positions are
    // still tried.
    ASSERT_FALSE(before.gaveUp) << where;
    const LevelHint hint = FindHint(state);
    if (state.won()) {
        EXPECT_EQ(hint.verdict, LevelHint::Verdict::Won) << where;
        return;
    }
    if (!before.solved()) {
        EXPECT_EQ(hint.verdict, LevelHint::Verdict::Stuck) << where;
        return;
    }
    ASSERT_EQ(hint.verdict, LevelHint::Verdict::Move) << where;
    EXPECT_EQ(hint.movesLeft, before.optimum) << where;
    BoardState after = state;
    ASSERT_TRUE(Apply(after, hint.move).moved()) << where << ": the hint " << TokenText(hint.move);
    const SolveResult next = Solve(after);
    ASSERT_TRUE(next.solved()) << where;
    // With an optimum of 7, the position after the hint must solve in 6; an allowed move off the
    // shortest solutions would leave 7 or more.
    EXPECT_EQ(next.optimum, before.optimum - 1) << where << " after " << TokenText(hint.move);
}

// Positions a player reaches: the start, part of the way along a shortest solution, and a few
// moves off it (which may leave the board unwinnable).
std::vector<BoardState> ReachedStates(const BoardState& start, uint32_t seed) {
    std::vector<BoardState> states{start};
    const SolveResult solved = Solve(start);
    BoardState along = start;
    // Integer division: a 7-move solution is followed for 3 moves.
    for (size_t i = 0; i < solved.moves.size() / 2; ++i) Apply(along, solved.moves[i]);
    states.push_back(along);
    std::mt19937 random(seed);
    BoardState wandering = start;
    for (int i = 0; i < 4; ++i) {
        // The moves add up, so the states pushed here are those after one, two, three and four
        // tries, which makes six states per board.
        Apply(wandering, kAllMoves[random() % 4]);
        states.push_back(wandering);
    }
    return states;
}

TEST(LevelHints, LeadOneMoveNearerOnEveryShippedAndSomeGeneratedLevels) {
    CatalogueLoad cells = LoadCellCatalogue((kContent / "cells.json").string());
    ASSERT_TRUE(cells.catalogue) << cells.error;
    std::vector<std::pair<std::string, LevelBoard>> levels;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "levels")) {
        if (entry.path().extension() != ".png") continue;
        BoardLoad board = LoadLevelBoard(entry.path().string(), *cells.catalogue);
        ASSERT_TRUE(board.board) << board.error;
        levels.emplace_back(entry.path().string(), *board.board);
    }
    GeneratorRequest request;
    request.columns = 6;
    request.rows = 6;
    request.features = {BoardFeature::Doors, BoardFeature::Switches, BoardFeature::Fragile};
    request.minOptimum = 6;
    request.count = 4;
    request.seed = 21;
    for (const GeneratedLevel& generated : GenerateLevels(request, *cells.catalogue))
        levels.emplace_back("a generated board", generated.board);
    // The generator is asked for four boards, so at least 48 must be shipped images; a folder with
    // too few levels cannot pass unnoticed.
    ASSERT_GE(levels.size(), 52u);
    uint32_t seed = 1;
    for (const auto& [name, board] : levels) {
        const std::vector<BoardState> states = ReachedStates(BoardStateOf(board), seed++);
        for (size_t i = 0; i < states.size(); ++i)
            ExpectHintLeadsOn(states[i], name + ", position " + std::to_string(i));
    }
}

}  // namespace
}  // namespace tandem
