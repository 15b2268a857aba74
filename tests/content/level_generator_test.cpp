/*
 * Runs the level generator on whole requests and checks the boards as text drawings or by solving
 * them again. Equal drawings stand for equal boards, so repeatability from a seed and agreement
 * with the shipped level files both come down to comparing strings. Whether a feature is needed is
 * tested by taking it away and solving what is left. The remaining tests cover the parsing of
 * feature lists and the key under which turned and mirrored boards count as one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "board/level_solver.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_generator.hpp"

namespace tandem {
namespace {

// Loaded on the first call and kept for the rest of the run, so the returned reference stays
// valid. The shipped catalogue has to load, as its value is taken directly.
const CellCatalogue& Cells() {
    static const CellCatalogue cells =
        *LoadCellCatalogue(std::string(TANDEM_SOURCE_DIR) + "/content/cells.json").catalogue;
    return cells;
}

// Keeps the generator's order, so comparing two results also compares the order of their boards.
std::vector<std::string> Drawings(const std::vector<GeneratedLevel>& levels) {
    std::vector<std::string> out;
    for (const GeneratedLevel& l : levels) out.push_back(BoardDrawing(l.board, Cells()));
    return out;
}

bool Has(const LevelBoard& b, CellRole role) {
    return std::find(b.roles.begin(), b.roles.end(), role) != b.roles.end();
}

TEST(LevelGenerator, TheSameSeedGivesTheSameBoards) {
    GeneratorRequest r;
    r.columns = 6;
    r.rows = 5;
    r.minOptimum = 5;
    r.maxOptimum = 9;
    r.count = 3;
    r.features = {BoardFeature::Doors, BoardFeature::Switches};
    r.seed = 42;
    std::vector<std::string> first = Drawings(GenerateLevels(r, Cells()));
    // Without this, two empty results would count as equal below.
    ASSERT_EQ(first.size(), 3u);
    // The second call runs in the same process, so it also fails if random state is carried over
    // from the first.
    EXPECT_EQ(Drawings(GenerateLevels(r, Cells())), first);
    r.seed = 43;
    // One differing board is enough here; the lists need not differ throughout.
    EXPECT_NE(Drawings(GenerateLevels(r, Cells())), first);
}

TEST(LevelGenerator, TheSameSeedGivesTheSameBoardsAlongTheSolution) {
    GeneratorRequest r;
    r.columns = 8;
    r.rows = 8;
    r.minOptimum = 6;
    r.maxOptimum = 14;
    r.count = 3;
    r.features = {BoardFeature::Fragile, BoardFeature::Walls};
    r.placement = FeaturePlacement::AlongSolution;
    std::vector<std::string> first = Drawings(GenerateLevels(r, Cells()));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Drawings(GenerateLevels(r, Cells())), first);
    // Seed and all other settings stay the same, so the placement alone must change the result.
    r.placement = FeaturePlacement::Scattered;
    EXPECT_NE(Drawings(GenerateLevels(r, Cells())), first);
}

// A shipped level's text file starts with the generate command and the board number that
// drafted it: the default placement must still draft that very board from the seed.
TEST(LevelGenerator, ShippedLevelsStillComeFromTheSeedsTheirNotesName) {
    // The groups are columns, rows, lowest and highest optimum, count, seed, features and board
    // number. For example "; tandem generate --size 6x5 --optimum 5-9 --count 3 --seed 42
    // --features doors,switches: board 2," asks for three boards of 6 columns and 5 rows and
    // points at the second. The features part may be absent, and group 7 is then empty.
    const std::regex note(
        R"(^; tandem generate --size (\d+)x(\d+) --optimum (\d+)-(\d+) --count (\d+) )"
        R"(--seed (\d+)(?: --features (\S+))?: board (\d+),)");
    for (const char* level : {"meadow/01", "castle/01", "glacier/02", "glacier/04", "glacier/07"}) {
        std::ifstream file(std::string(TANDEM_SOURCE_DIR) + "/content/levels/" + level + ".txt");
        std::string header, line, drawing;
        // The first line is the note and the rest is the drawing. Each line gets its newline back,
        // so BoardDrawing has to end every row with one, and nothing may follow the drawing in the
        // file.
        ASSERT_TRUE(std::getline(file, header)) << level;
        while (std::getline(file, line)) drawing += line + "\n";
        std::smatch m;
        ASSERT_TRUE(std::regex_search(header, m, note)) << level << ": " << header;
        GeneratorRequest r;
        r.columns = std::stoi(m[1]);
        r.rows = std::stoi(m[2]);
        r.minOptimum = std::stoi(m[3]);
        r.maxOptimum = std::stoi(m[4]);
        r.count = std::stoi(m[5]);
        r.seed = std::stoull(m[6]);
        std::string error;
        // An empty group 7 parses to a list with no features. The result is dereferenced directly,
        // so a note may name only features that ParseFeatures knows.
        r.features = *ParseFeatures(m[7].str(), error);
        const size_t board = std::stoul(m[8]);
        std::vector<std::string> drafted = Drawings(GenerateLevels(r, Cells()));
        // Board numbers in the notes count from 1, so board 2 is drafted[1]; this check keeps that
        // index inside the list.
        ASSERT_GE(drafted.size(), board) << level;
        EXPECT_EQ(drafted[board - 1], drawing) << level;
    }
}

// Every kept board lies in the range, has the asked size, uses only the features asked for, and
// needs each of them; the table covers each feature alone and all together, with the features
// scattered at random and laid along the plain board's solution.
TEST(LevelGenerator, KeptBoardsPassTheFeatureRule) {
    struct Case {
        std::vector<BoardFeature> features;
        int minOptimum, maxOptimum;
        int count;
    };
    // Doors and switches are asked for as a pair. The case without features checks that none of
    // the four roles turns up uninvited.
    const std::vector<Case> cases = {
        {{}, 3, 6, 2},
        {{BoardFeature::Doors, BoardFeature::Switches}, 5, 10, 2},
        {{BoardFeature::Fragile}, 6, 12, 2},
        {{BoardFeature::Walls}, 5, 10, 2},
        {{BoardFeature::Doors, BoardFeature::Switches, BoardFeature::Fragile, BoardFeature::Walls},
         6,
         20,
         1},
    };
    // Ties each feature to the role that shows it on a board. A new feature needs a row here, or
    // the loop below will not look for it.
    const std::vector<std::pair<BoardFeature, CellRole>> roleOf = {
        {BoardFeature::Doors, CellRole::Door},
        {BoardFeature::Switches, CellRole::Switch},
        {BoardFeature::Fragile, CellRole::Fragile},
        {BoardFeature::Walls, CellRole::Wall}};
    for (const auto placement : {FeaturePlacement::Scattered, FeaturePlacement::AlongSolution})
        for (const Case& c : cases) {
            GeneratorRequest r;
            r.columns = 6;
            r.rows = 5;
            r.placement = placement;
            r.features = c.features;
            r.minOptimum = c.minOptimum;
            r.maxOptimum = c.maxOptimum;
            r.count = c.count;
            std::vector<GeneratedLevel> levels = GenerateLevels(r, Cells());
            const bool along = placement == FeaturePlacement::AlongSolution;
            // The generator must deliver the full count. Falling short ends the whole test, so the
            // cases after it do not run.
            ASSERT_EQ(static_cast<int>(levels.size()), c.count)
                << c.features.size() << " features" << (along ? ", along the solution" : "");
            for (const GeneratedLevel& l : levels) {
                std::string drawing = BoardDrawing(l.board, Cells());
                EXPECT_EQ(l.board.rows, 5);
                EXPECT_EQ(l.board.columns, 6);
                // Solved afresh, so the optimum stored with the level is checked against the
                // solver and not taken as given.
                SolveResult s = Solve(BoardStateOf(l.board));
                ASSERT_TRUE(s.solved()) << drawing;
                EXPECT_EQ(s.optimum, l.optimum) << drawing;
                EXPECT_GE(l.optimum, c.minOptimum);
                EXPECT_LE(l.optimum, c.maxOptimum);
                for (auto [feature, role] : roleOf) {
                    bool asked = std::count(c.features.begin(), c.features.end(), feature) > 0;
                    // Works both ways: a feature asked for must be on the board, and one not asked
                    // for must be absent.
                    EXPECT_EQ(Has(l.board, role), asked) << FeatureName(feature) << "\n" << drawing;
                    if (!asked) continue;
                    SolveResult without =
                        Solve(BoardStateOf(WithoutFeature(l.board, feature, Cells())));
                    // A feature counts as needed when removing it changes the answer in either
                    // direction. For a board with optimum 8, no solution, 6 or 10 without the
                    // walls passes, while 8 again fails.
                    EXPECT_TRUE(without.unsolvable() || without.optimum != l.optimum)
                        << FeatureName(feature) << "\n"
                        << drawing;
                }
            }
        }
}

TEST(LevelGenerator, FeatureListsAreReadStrictly) {
    std::string error;
    auto all = ParseFeatures("walls,doors,switches,fragile", error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 4u);
    EXPECT_TRUE(ParseFeatures("", error)->empty());
    // The same error string goes into each call, so finding the offending name, and then "twice",
    // shows that each failing call leaves its own message there.
    EXPECT_FALSE(ParseFeatures("doors,ice", error));
    EXPECT_NE(error.find("\"ice\""), std::string::npos);
    EXPECT_FALSE(ParseFeatures("doors,doors", error));
    EXPECT_NE(error.find("twice"), std::string::npos);
}

TEST(LevelGenerator, SymmetryKeyIsTheSameForTurnedAndMirroredBoards) {
    // Roles are listed row by row and must number rows * columns. All ids are 1, so the boards
    // differ in shape and roles alone.
    auto board = [](std::vector<CellRole> roles, int rows, int columns) {
        LevelBoard b;
        b.rows = rows;
        b.columns = columns;
        b.roles = std::move(roles);
        b.ids.assign(b.roles.size(), 1);
        return b;
    };
    using R = CellRole;
    // A 2 x 3 board, its quarter turn (3 x 2) and its mirror image.
    LevelBoard a = board({R::RedPawn, R::Ground, R::Hole, R::Ground, R::Ground, R::BluePawn}, 2, 3);
    // A clockwise turn makes each column of a, read from the bottom up, into a row: ground and red
    // pawn, ground and ground, blue pawn and hole.
    LevelBoard turned =
        board({R::Ground, R::RedPawn, R::Ground, R::Ground, R::BluePawn, R::Hole}, 3, 2);
    // Each row of a reversed, which is a left-to-right mirror.
    LevelBoard mirrored =
        board({R::Hole, R::Ground, R::RedPawn, R::BluePawn, R::Ground, R::Ground}, 2, 3);
    // The same pieces with the hole moved from a corner to the middle of an edge. Turns and
    // mirrors take corners to corners, so none of them can make this board from a.
    LevelBoard other =
        board({R::RedPawn, R::Hole, R::Ground, R::Ground, R::Ground, R::BluePawn}, 2, 3);
    EXPECT_EQ(SymmetryKey(turned), SymmetryKey(a));
    EXPECT_EQ(SymmetryKey(mirrored), SymmetryKey(a));
    EXPECT_NE(SymmetryKey(other), SymmetryKey(a));
}

}  // namespace
}  // namespace tandem
