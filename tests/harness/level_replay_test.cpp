#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "backend/headless/headless_text_shaper.hpp"
#include "board/board_state.hpp"
#include "board/grid_manager.hpp"
#include "board/level_solver.hpp"
#include "board/play_history.hpp"
#include "content/board_content.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "harness/level_replay.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";

std::vector<std::string> SampleLevels() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(kContent + "/levels/samples"))
        if (entry.path().extension() == ".png") out.push_back(entry.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct Loaded {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    BoardContent content;
    LevelImage image;
    LevelBoard board;
};

// An engine with the shipped content, and `image` read through its cell catalogue.
Loaded Load(const RgbaImage& image, const std::string& path) {
    Loaded l;
    l.engine->Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
    l.engine->random().Seed(7);
    BoardContentLoad content = LoadBoardContent(*l.engine, kContent);
    EXPECT_EQ(content.error, "");
    l.content = *content.content;
    l.image = LevelImage(image.width, image.height, image.pixels);
    BoardLoad board = DecodeLevelBoard(image, l.content.catalogue, path);
    EXPECT_EQ(board.error, "");
    if (board.board) l.board = *board.board;
    return l;
}

Loaded Load(const std::string& path) {
    ImageLoad png = LoadLevelPng(path);
    EXPECT_EQ(png.error, "");
    return Load(*png.image, path);
}

// A picture drawn with the symbols of content/cells.json, in the catalogue's colours.
RgbaImage Picture(const std::vector<std::string>& rows, const CellCatalogue& catalogue) {
    RgbaImage image;
    image.height = static_cast<int>(rows.size());
    image.width = static_cast<int>(rows[0].size());
    for (const std::string& row : rows) {
        for (char symbol : row) {
            auto spec = std::find_if(catalogue.cells.begin(), catalogue.cells.end(),
                                     [symbol](const CellSpec& c) { return c.symbol == symbol; });
            image.pixels.insert(image.pixels.end(), spec->rgba.begin(), spec->rgba.end());
        }
    }
    return image;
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
        ReplayResult replay =
            ReplayLevel(*l.engine, l.content, l.image, AsReplayMoves(solution.moves));
        ASSERT_TRUE(replay.ok) << path << ": " << replay.error;
        ASSERT_EQ(replay.steps.size(), solution.moves.size());
        for (size_t i = 0; i < replay.steps.size(); ++i)
            EXPECT_FALSE(replay.steps[i].cell.IsNone()) << path << " move " << i << " was refused";
        EXPECT_TRUE(replay.redOnGoal) << path;
        EXPECT_TRUE(replay.blueOnGoal) << path;
        EXPECT_TRUE(replay.solved) << path;
        EXPECT_EQ(replay.solvedInSteps, static_cast<int>(solution.moves.size())) << path;
        EXPECT_TRUE(quiet.Texts(engine::LogLevel::Error).empty())
            << path << ": " << quiet.Texts(engine::LogLevel::Error).front();
        quiet.Clear();
    }
}

// Random boards with every kind of cell and random moves, accepted and refused: every move lands
// the real scene's pawn where the pure rules put it, and both end on the same grid and goals.
TEST(LevelReplay, TheSceneAndThePureRulesAgreeOnRandomBoards) {
    engine::LogCapture quiet;
    CatalogueLoad cells = LoadCellCatalogue(kContent + "/cells.json");
    ASSERT_TRUE(cells.catalogue) << cells.error;
    std::mt19937 random(8);
    const std::string mix = "......._FFDSWr.b";
    int accepted = 0, opened = 0, broke = 0;
    for (int round = 0; round < 6; ++round) {
        std::vector<std::string> rows(6, std::string(6, '.'));
        for (auto& row : rows)
            for (char& c : row) c = mix[random() % mix.size()];
        rows[2][2] = 'R';
        rows[4][3] = 'B';
        std::vector<MoveToken> moves;
        for (int i = 0; i < 14; ++i) moves.push_back(kAllMoves[random() % 4]);
        std::string what = "board " + std::to_string(round) + ":";
        for (const auto& row : rows) what += " " + row;

        Loaded l = Load(Picture(rows, *cells.catalogue), what);
        BoardState rules = BoardStateOf(l.board);
        ReplayResult replay = ReplayLevel(*l.engine, l.content, l.image, AsReplayMoves(moves));
        ASSERT_TRUE(replay.ok) << what << ": " << replay.error;
        ASSERT_EQ(replay.steps.size(), moves.size()) << what;
        for (size_t i = 0; i < moves.size(); ++i) {
            const MoveOutcome out = Apply(rules, moves[i]);
            if (rules.won()) break;  // the scene's level flow stops taking moves once won
            accepted += out.moved() ? 1 : 0;
            opened += out.doorsOpened ? 1 : 0;
            broke += out.broke ? 1 : 0;
            EXPECT_EQ(replay.steps[i].cell, out.moved() ? out.arrived : CellIndex::None())
                << what << " move " << i << " " << TokenText(moves[i]);
        }
        if (rules.won()) continue;
        GridManager expected;
        expected.grid = rules.grid;
        EXPECT_EQ(replay.grid, expected.ToString()) << what;
        EXPECT_EQ(replay.redOnGoal, rules.redOnGoal()) << what;
        EXPECT_EQ(replay.blueOnGoal, rules.blueOnGoal()) << what;
    }
    // The boards exercised what they were drawn for.
    EXPECT_GT(accepted, 20);
    EXPECT_GT(opened, 0);
    EXPECT_GT(broke, 0);
}

TEST(LevelReplay, ARefusedMoveReportsNoCellAndLeavesTheGridAlone) {
    engine::LogCapture quiet;
    const std::string level = kContent + "/levels/samples/02_door_and_switch.png";
    Loaded untouched = Load(level);
    ReplayResult start = ReplayLevel(*untouched.engine, untouched.content, untouched.image, {});
    // Red backward would step diagonally onto a closed door; blue backward is free.
    Loaded l = Load(level);
    ReplayResult replay = ReplayLevel(*l.engine, l.content, l.image,
                                      {MoveToken::RedBackward, MoveToken::BlueBackward});
    ASSERT_TRUE(start.ok && replay.ok) << start.error << replay.error;
    ASSERT_EQ(replay.steps.size(), 2u);
    EXPECT_EQ(replay.steps[0].cell, CellIndex::None());
    EXPECT_EQ(replay.steps[1].cell, (CellIndex{2, 0}));
    Loaded refusedOnly = Load(level);
    ReplayResult refused = ReplayLevel(*refusedOnly.engine, refusedOnly.content, refusedOnly.image,
                                       {MoveToken::RedBackward});
    EXPECT_EQ(refused.grid, start.grid);
}

// Moves written as on the command line, U for an undo.
std::vector<ReplayMove> Moves(const std::string& words) {
    std::vector<ReplayMove> moves;
    for (size_t at = 0; at < words.size();) {
        const size_t end = std::min(words.find(' ', at), words.size());
        const std::string word = words.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        moves.push_back(word == "U" ? ReplayMove::Undo() : ReplayMove(*ParseToken(word)));
    }
    return moves;
}

// Undoing on the real board ends where the same moves end without the undone ones: the same
// grid, goals and step counter, whether the undone move broke fragile ground, opened the doors
// from the switch, or was refused (an undo then takes back the move before it).
TEST(LevelReplay, UndoneMovesLeaveTheBoardAsIfNeverPlayed) {
    engine::LogCapture quiet;
    const std::string fragile = kContent + "/levels/glacier/08.png";
    const std::string doors = kContent + "/levels/samples/02_door_and_switch.png";
    const std::string toSwitch = "B- B- R- B- B- B- B- R- B- B- B- R- B-";
    struct Case {
        const char* what;
        std::string level;
        std::string withUndo;
        std::string without;
    };
    const Case cases[] = {
        {"fragile ground broken, then put back", fragile, "B+ B+ B+ R- R- R- B+ U",
         "B+ B+ B+ R- R- R-"},
        {"two breaks undone, one played again", fragile, "B+ B+ B+ R- R- R- B+ R- U U B+",
         "B+ B+ B+ R- R- R- B+"},
        {"the switch's press undone closes the doors", doors, toSwitch + " R- U", toSwitch},
        {"doors closed again and opened again", doors, toSwitch + " R- U R- B+",
         toSwitch + " R- B+"},
        {"a refused move is no step to undo", doors, "R- B- B- U", "B-"},
        {"undo with nothing to undo changes nothing", doors, "U U B- U U", ""},
    };
    for (const Case& c : cases) {
        Loaded undone = Load(c.level);
        ReplayResult a =
            ReplayLevel(*undone.engine, undone.content, undone.image, Moves(c.withUndo));
        Loaded plain = Load(c.level);
        ReplayResult b = ReplayLevel(*plain.engine, plain.content, plain.image, Moves(c.without));
        ASSERT_TRUE(a.ok && b.ok) << c.what << a.error << b.error;
        EXPECT_EQ(a.grid, b.grid) << c.what;
        EXPECT_EQ(a.stepCount, b.stepCount) << c.what;
        EXPECT_EQ(a.redOnGoal, b.redOnGoal) << c.what;
        EXPECT_EQ(a.blueOnGoal, b.blueOnGoal) << c.what;
        // The rules' own history agrees with the board.
        PlayHistory rules;
        rules.Start(BoardStateOf(undone.board));
        for (const ReplayMove& m : Moves(c.withUndo)) {
            if (m.undo)
                rules.Undo();
            else
                rules.Play(m.token);
        }
        EXPECT_EQ(rules.steps(), a.stepCount) << c.what;
        GridManager shown;
        shown.grid = rules.board().grid;
        EXPECT_EQ(shown.ToString(), a.grid) << c.what;
    }
}

}  // namespace
}  // namespace tandem
