/*
 * Solves sample levels with the search, then plays the moves on the real board and checks that
 * both agree. Load prepares a separate engine, content, picture and decoded board for each replay,
 * so no replay starts from what another left behind. The solver works on the decoded board, while
 * ReplayLevel gets the picture and the move list. The second test compares grids to show that a
 * refused move changes nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "backend/headless/headless_text_shaper.hpp"
#include "board/level_solver.hpp"
#include "content/board_content.hpp"
#include "content/level_board.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "tools/level_replay.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";

std::vector<std::string> SampleLevels() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(kContent + "/levels/samples"))
        if (entry.path().extension() == ".png") out.push_back(entry.path().string());
    // A directory iterator gives entries in no fixed order; sorting makes the levels run in the
    // same order everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

// The engine is held by pointer, so its address stays the same when a Loaded is moved. It is
// declared first and so destroyed last, after the content that was loaded with it.
struct Loaded {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    BoardContent content;
    LevelImage image;
    LevelBoard board;
};

Loaded Load(const std::string& path) {
    Loaded l;
    l.engine->Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
    // A fixed seed gives each load the same random sequence, so two replays of one level can be
    // compared.
    l.engine->random().Seed(7);
    BoardContentLoad content = LoadBoardContent(*l.engine, kContent);
    EXPECT_EQ(content.error, "");
    l.content = *content.content;
    ImageLoad png = LoadLevelPng(path);
    EXPECT_EQ(png.error, "");
    l.image = LevelImage(png.image->width, png.image->height, png.image->pixels);
    l.board = *DecodeLevelBoard(*png.image, l.content.catalogue, path).board;
    return l;
}

// The shortest solution the search finds is also a solution when played on the real board, with
// every cell, animation and trigger in play: both goals end occupied after exactly that many
// accepted moves, none refused.
TEST(LevelReplay, SolverMovesSolveEverySampleOnTheRealBoard) {
    engine::LogCapture quiet;
    for (const std::string& path : SampleLevels()) {
        Loaded l = Load(path);
        SolveResult solution = Solve(BoardStateOf(l.board));
        ASSERT_TRUE(solution.solved()) << path;
        ReplayResult replay = ReplayLevel(*l.engine, l.content, l.image, solution.moves);
        ASSERT_TRUE(replay.ok) << path << ": " << replay.error;
        ASSERT_EQ(replay.steps.size(), solution.moves.size());
        // A refused move is still recorded as a step, with no cell. The equal sizes above
        // therefore do not prove that the moves were accepted; this loop does.
        for (size_t i = 0; i < replay.steps.size(); ++i)
            EXPECT_FALSE(replay.steps[i].cell.IsNone()) << path << " move " << i << " was refused";
        EXPECT_TRUE(replay.redOnGoal) << path;
        EXPECT_TRUE(replay.blueOnGoal) << path;
        EXPECT_TRUE(replay.solved) << path;
        EXPECT_EQ(replay.solvedInSteps, static_cast<int>(solution.moves.size())) << path;
        // The message is built only when the check fails, so front() is called only when there is
        // at least one error.
        EXPECT_TRUE(quiet.Texts(engine::LogLevel::Error).empty())
            << path << ": " << quiet.Texts(engine::LogLevel::Error).front();
        // The capture spans the whole loop; clearing it keeps one level's messages from being
        // counted against the next.
        quiet.Clear();
    }
}

TEST(LevelReplay, ARefusedMoveReportsNoCellAndLeavesTheGridAlone) {
    engine::LogCapture quiet;
    const std::string level = kContent + "/levels/samples/02_door_and_switch.png";
    Loaded untouched = Load(level);
    // With no moves, the replay gives the grid as it stands at the start, the baseline for the
    // last check.
    ReplayResult start = ReplayLevel(*untouched.engine, untouched.content, untouched.image, {});
    // Red backward would step diagonally onto a closed door; blue backward is free.
    Loaded l = Load(level);
    ReplayResult replay = ReplayLevel(*l.engine, l.content, l.image,
                                      {MoveToken::RedBackward, MoveToken::BlueBackward});
    ASSERT_TRUE(start.ok && replay.ok) << start.error << replay.error;
    ASSERT_EQ(replay.steps.size(), 2u);
    // The refused move takes up step 0 and does not end the replay: blue's move still runs as step
    // 1 and reports cell {2, 0}.
    EXPECT_EQ(replay.steps[0].cell, CellIndex::None());
    EXPECT_EQ(replay.steps[1].cell, (CellIndex{2, 0}));
    // The replay above also moved blue, which may change its grid. A fresh load with the refused
    // move alone is what can be compared with the baseline.
    Loaded refusedOnly = Load(level);
    ReplayResult refused = ReplayLevel(*refusedOnly.engine, refusedOnly.content, refusedOnly.image,
                                       {MoveToken::RedBackward});
    EXPECT_EQ(refused.grid, start.grid);
}

}  // namespace
}  // namespace tandem
