#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/level_solver.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"

namespace tandem {

// The special cells a generated board may be asked to use.
enum class BoardFeature { Doors, Switches, Fragile, Walls };

const char* FeatureName(BoardFeature feature);  // "doors", "switches", "fragile", "walls"
// Parses "doors,switches,fragile,walls" (any subset, any order, no repeats; "" is none).
std::optional<std::vector<BoardFeature>> ParseFeatures(const std::string& text, std::string& error);

// Where a draft's features go.
enum class FeaturePlacement {
    // At random on free ground, drawn with the board. What a seed has always given: the shipped
    // levels' notes name the seed and the board that drafted them.
    Scattered,
    // The plain board is solved first and most features are laid where its shortest solution
    // goes, so that far more drafts need them: many times quicker on large boards, but a seed
    // gives other boards than with Scattered.
    AlongSolution,
};

struct GeneratorRequest {
    int columns = 5;
    int rows = 5;
    std::vector<BoardFeature> features;
    int minOptimum = 1;
    int maxOptimum = 20;
    int count = 1;
    uint64_t seed = 1;
    FeaturePlacement placement = FeaturePlacement::Scattered;
    // Random boards tried per board asked for before giving up.
    int attemptsPerBoard = 20000;
    // Called every few hundred boards tried with the number tried and the number kept so far.
    std::function<void(long long tried, int kept)> onProgress;
};

struct GeneratedLevel {
    LevelBoard board;
    int optimum = 0;
    // Difficulty figures: the solver's work on the board, and how many distinct shortest move
    // lists win it (the fewer, the harder to find one).
    uint64_t statesVisited = 0;
    uint64_t shortestSolutions = 0;
};

// The board with every cell of one feature taken away: doors and switches become ground,
// fragile ground stays whole ground, walls become holes (pawns still cannot enter, but the bond
// may pass).
LevelBoard WithoutFeature(const LevelBoard& board, BoardFeature feature,
                          const CellCatalogue& catalogue);

// Whether the board's shortest solutions need the feature: taking it away changes the optimum
// or makes the board unsolvable. `optimum` is the board's own. Searches of the same candidate
// may share a `cache` (see SolverCache).
bool NeedsFeature(const LevelBoard& board, int optimum, BoardFeature feature,
                  const CellCatalogue& catalogue, SolverCache* cache = nullptr);

// Random boards of the asked size, solved, kept when the optimum lies in the range and they
// need every feature asked for; none uses a feature not asked for, and no two are the same board
// up to rotation and mirroring. The same request gives the same boards. Fewer than `count` when
// the attempts run out.
std::vector<GeneratedLevel> GenerateLevels(const GeneratorRequest& request,
                                           const CellCatalogue& catalogue);

// The board as text, one symbol of the catalogue per cell, one line per row.
std::string BoardDrawing(const LevelBoard& board, const CellCatalogue& catalogue);

// The smallest of the board's eight rotated and mirrored drawings: two boards are the same up to
// rotation and mirroring exactly when their keys are equal.
std::string SymmetryKey(const LevelBoard& board);

// Writes the board as a level image (one pixel per cell, the catalogue's colours). Returns a
// problem text naming the file, or "".
std::string WriteLevelPng(const LevelBoard& board, const CellCatalogue& catalogue,
                          const std::string& path);
// Writes a picture as it is, 8-bit RGBA. Returns a problem text naming the file, or "".
std::string WriteRgbaPng(const RgbaImage& image, const std::string& path);

}  // namespace tandem
