#include "content/level_generator.hpp"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <sstream>

#include "board/board_state.hpp"
#include "board/level_solver.hpp"
#include "board/move_rules.hpp"

namespace tandem {
namespace {

// ParseFeatures accepts just the features listed here, so a new enum value needs an entry as well
// as its own case in FeatureName and WithoutFeature, where the last branch treats whatever is left
// as walls.
constexpr BoardFeature kAllFeatures[] = {BoardFeature::Doors, BoardFeature::Switches,
                                         BoardFeature::Fragile, BoardFeature::Walls};

// The twelve cells of a pawn's ring, relative to the other pawn.
constexpr std::array<std::array<int, 2>, 12> kRing = {{{-2, -1},
                                                       {-2, 0},
                                                       {-2, 1},
                                                       {-1, 2},
                                                       {0, 2},
                                                       {1, 2},
                                                       {2, 1},
                                                       {2, 0},
                                                       {2, -1},
                                                       {1, -2},
                                                       {0, -2},
                                                       {-1, -2}}};

struct Solved {
    bool solvable = false;
    bool gaveUp = false;
    bool longer = false;  // no solution within the length asked for (maybe none at all)
    int optimum = 0;
    uint64_t states = 0;
};

// Drafts are small boards: a search that needs more states than this is not worth waiting for.
constexpr uint64_t kDraftStateCap = 4'000'000;

// Solves a draft, looking no further than `maxOptimum` moves: most random boards need more or
// have no solution at all, and telling that is quicker than finding their optimum.
Solved Solve(const LevelBoard& board, int maxOptimum, SolverCache* cache) {
    SolveLimits limits;
    limits.maxStates = kDraftStateCap;
    limits.maxOptimum = maxOptimum;
    SolveResult s = tandem::Solve(BoardStateOf(board), limits, cache);
    return {s.solved(), s.gaveUp, s.overMaxOptimum, s.optimum, s.statesVisited};
}

void SetRole(LevelBoard& board, size_t i, CellRole role, const CellCatalogue& catalogue) {
    const CellSpec* spec = catalogue.FindRole(role);
    board.roles[i] = role;
    board.ids[i] = spec ? spec->gridID : 0;
}

// Deterministic draws from one seed: the engine's sequence is fixed by the standard, and the
// ranges are taken by remainder so no library-specific distribution enters.
class Draw {
  public:
    explicit Draw(uint64_t seed) : engine_(seed) {}
    // The remainder lies between 0 and n - 1, so n must be above zero.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

  private:
    std::mt19937_64 engine_;
};

bool Wants(const std::vector<BoardFeature>& features, BoardFeature f) {
    return std::find(features.begin(), features.end(), f) != features.end();
}

// Holes on plain ground, most often laid out symmetrically (turned half around or mirrored left
// to right), which reads as a designed board rather than as scattered gaps.
void ScatterHoles(LevelBoard& b, int count, Draw& draw, const CellCatalogue& catalogue) {
    // One layout is chosen for the whole board. On a 5x5 board the partner of row 0, column 1 is
    // row 4, column 3 under HalfTurn and row 0, column 3 under Mirror; under Free a cell is its
    // own partner.
    enum { Free, HalfTurn, Mirror } layout = static_cast<decltype(Free)>(draw.Below(3));
    size_t n = b.roles.size();
    for (int placed = 0, tries = 0; placed < count && tries < 100; ++tries) {
        int x = draw.Below(b.rows), y = draw.Below(b.columns);
        int px = layout == HalfTurn ? b.rows - 1 - x : x;
        int py = layout == Free ? y : b.columns - 1 - y;
        size_t i = static_cast<size_t>(x) * b.columns + y;
        size_t j = layout == Free ? i : static_cast<size_t>(px) * b.columns + py;
        if (i >= n || b.roles[i] != CellRole::Ground || b.roles[j] != CellRole::Ground) continue;
        SetRole(b, i, CellRole::Hole, catalogue);
        SetRole(b, j, CellRole::Hole, catalogue);
        // A cell that is its own partner counts once. A pair counts two, so the total may pass
        // count by one: asked for 3, two pairs make 4.
        placed += i == j ? 1 : 2;
    }
}

// One random board of the asked size with holes, the pawns and their goals and no other
// feature, or none when the pawns or goals found no room.
std::optional<LevelBoard> PlainBoard(const GeneratorRequest& r, const CellCatalogue& catalogue,
                                     Draw& draw) {
    LevelBoard b;
    b.rows = r.rows;
    b.columns = r.columns;
    size_t n = static_cast<size_t>(r.rows) * r.columns;
    b.ids.assign(n, 0);
    b.roles.assign(n, CellRole::Ground);
    for (size_t i = 0; i < n; ++i) SetRole(b, i, CellRole::Ground, catalogue);

    // A bonded pair of cells (pawn starts or goals) on free ground.
    auto placePair = [&](CellRole first, CellRole second) {
        for (int tries = 0; tries < 20; ++tries) {
            int x = draw.Below(r.rows), y = draw.Below(r.columns);
            auto [dx, dy] = kRing[draw.Below(12)];
            int x2 = x + dx, y2 = y + dy;
            if (x2 < 0 || y2 < 0 || x2 >= r.rows || y2 >= r.columns) continue;
            size_t a = static_cast<size_t>(x) * r.columns + y;
            size_t c = static_cast<size_t>(x2) * r.columns + y2;
            if (b.roles[a] != CellRole::Ground || b.roles[c] != CellRole::Ground) continue;
            SetRole(b, a, first, catalogue);
            SetRole(b, c, second, catalogue);
            return true;
        }
        return false;
    };
    ScatterHoles(b, static_cast<int>(n) * draw.Between(10, 40) / 100, draw, catalogue);
    if (!placePair(CellRole::RedPawn, CellRole::BluePawn)) return std::nullopt;
    if (!placePair(CellRole::RedGoal, CellRole::BlueGoal)) return std::nullopt;
    return b;
}

// Scatters the asked features over free ground at random, with the board's own draws.
void ScatterFeatures(LevelBoard& b, const GeneratorRequest& r, Draw& draw,
                     const CellCatalogue& catalogue) {
    const int n = static_cast<int>(b.roles.size());
    auto scatter = [&](CellRole role, int count) {
        for (int placed = 0, tries = 0; placed < count && tries < 50; ++tries) {
            size_t i = static_cast<size_t>(draw.Below(n));
            if (b.roles[i] != CellRole::Ground) continue;
            SetRole(b, i, role, catalogue);
            ++placed;
        }
    };
    if (Wants(r.features, BoardFeature::Doors)) scatter(CellRole::Door, draw.Between(1, 3));
    if (Wants(r.features, BoardFeature::Switches)) scatter(CellRole::Switch, 1);
    if (Wants(r.features, BoardFeature::Fragile)) scatter(CellRole::Fragile, draw.Between(1, 4));
    if (Wants(r.features, BoardFeature::Walls)) scatter(CellRole::Wall, draw.Between(1, 3));
}

// Where a shortest solution of a plain board goes: the cells a pawn comes back to after a pawn
// left them (fragile ground there breaks the way), the cells the pawns step on (a door there
// bars it) and the ground the bond sweeps that no pawn stands on (a wall there blocks the
// bond; a hole would not). A feature laid there is likely to be needed.
struct SolutionCells {
    std::vector<size_t> revisited;
    std::vector<size_t> entered;
    std::vector<size_t> swept;
};

SolutionCells TraceSolution(const LevelBoard& b, const std::vector<MoveToken>& moves) {
    auto at = [&](CellIndex c) { return static_cast<size_t>(c.x) * b.columns + c.y; };
    BoardState state = BoardStateOf(b);
    std::vector<uint8_t> left(b.roles.size(), 0), stood(b.roles.size(), 0);
    stood[at(state.red)] = stood[at(state.blue)] = 1;
    SolutionCells cells;
    std::vector<size_t> bonds;
    for (MoveToken move : moves) {
        const CellIndex anchor = state.pawn(!MovesRed(move));
        const MoveOutcome outcome = Apply(state, move);
        if (!outcome.moved()) break;
        const size_t to = at(outcome.arrived);
        if (left[to]) cells.revisited.push_back(to);
        left[at(outcome.left)] = 1;
        stood[to] = 1;
        cells.entered.push_back(to);
        const auto bond = BondCell(outcome.left, outcome.arrived, anchor);
        if (bond && bond->x >= 0 && bond->x < b.rows && bond->y >= 0 && bond->y < b.columns)
            bonds.push_back(at(*bond));
    }
    for (size_t bond : bonds)
        if (!stood[bond]) cells.swept.push_back(bond);
    return cells;
}

// Turns `count` ground cells into `role`: first cells drawn from `likely`, then any.
void Scatter(LevelBoard& b, CellRole role, int count, const std::vector<size_t>& likely, Draw& draw,
             const CellCatalogue& catalogue) {
    int placed = 0;
    for (int tries = 0; placed < count && tries < 2 * count && !likely.empty(); ++tries) {
        size_t i = likely[static_cast<size_t>(draw.Below(static_cast<int>(likely.size())))];
        if (b.roles[i] != CellRole::Ground) continue;
        SetRole(b, i, role, catalogue);
        ++placed;
    }
    const int n = static_cast<int>(b.roles.size());
    for (int tries = 0; placed < count && tries < 50; ++tries) {
        size_t i = static_cast<size_t>(draw.Below(n));
        if (b.roles[i] != CellRole::Ground) continue;
        SetRole(b, i, role, catalogue);
        ++placed;
    }
}

// Lays the asked features on a plain board, most of them where its solution goes.
void AddFeatures(LevelBoard& b, const GeneratorRequest& r, const SolutionCells& solution,
                 Draw& draw, const CellCatalogue& catalogue) {
    const std::vector<size_t> anywhere;
    if (Wants(r.features, BoardFeature::Doors))
        Scatter(b, CellRole::Door, draw.Between(1, 3), solution.entered, draw, catalogue);
    if (Wants(r.features, BoardFeature::Switches))
        Scatter(b, CellRole::Switch, 1, anywhere, draw, catalogue);
    if (Wants(r.features, BoardFeature::Fragile))
        Scatter(b, CellRole::Fragile, draw.Between(1, 4), solution.revisited, draw, catalogue);
    if (Wants(r.features, BoardFeature::Walls))
        Scatter(b, CellRole::Wall, draw.Between(1, 3), solution.swept, draw, catalogue);
}

// The board's drawing turned a quarter to the right, or mirrored left to right.
LevelBoard Turned(const LevelBoard& b) {
    LevelBoard t = b;
    t.rows = b.columns;
    t.columns = b.rows;
    for (int x = 0; x < b.rows; ++x)
        for (int y = 0; y < b.columns; ++y) {
            size_t from = static_cast<size_t>(x) * b.columns + y;
            // Column y becomes row y, and row x becomes column rows - 1 - x. The top left cell of
            // a 2x3 board moves to index 1, the top right of the 3x2 result.
            size_t to = static_cast<size_t>(y) * t.columns + (b.rows - 1 - x);
            t.ids[to] = b.ids[from];
            t.roles[to] = b.roles[from];
        }
    return t;
}

LevelBoard Mirrored(const LevelBoard& b) {
    LevelBoard m = b;
    for (int x = 0; x < b.rows; ++x)
        for (int y = 0; y < b.columns; ++y) {
            size_t from = static_cast<size_t>(x) * b.columns + y;
            size_t to = static_cast<size_t>(x) * b.columns + (b.columns - 1 - y);
            m.ids[to] = b.ids[from];
            m.roles[to] = b.roles[from];
        }
    return m;
}

// The size in front keeps a 2x3 and a 3x2 board of plain ground apart, whose letters agree. Ids
// are left out, so boards compare by role alone.
std::string RawKey(const LevelBoard& b) {
    std::string key = std::to_string(b.rows) + "x" + std::to_string(b.columns) + ":";
    for (CellRole role : b.roles) key.push_back(static_cast<char>('a' + static_cast<int>(role)));
    return key;
}

}  // namespace

const char* FeatureName(BoardFeature feature) {
    switch (feature) {
        case BoardFeature::Doors:
            return "doors";
        case BoardFeature::Switches:
            return "switches";
        case BoardFeature::Fragile:
            return "fragile";
        default:
            return "walls";
    }
}

std::optional<std::vector<BoardFeature>> ParseFeatures(const std::string& text,
                                                       std::string& error) {
    std::vector<BoardFeature> features;
    std::stringstream words(text);
    std::string word;
    // An empty text yields no words and so an empty list. Words must match exactly: a space after
    // a comma makes the feature unknown.
    while (std::getline(words, word, ',')) {
        auto known = std::find_if(std::begin(kAllFeatures), std::end(kAllFeatures),
                                  [&](BoardFeature f) { return word == FeatureName(f); });
        if (known == std::end(kAllFeatures)) {
            error = "unknown feature \"" + word + "\" (known: doors, switches, fragile, walls)";
            return std::nullopt;
        }
        if (Wants(features, *known)) {
            error = "feature \"" + word + "\" is named twice";
            return std::nullopt;
        }
        features.push_back(*known);
    }
    return features;
}

LevelBoard WithoutFeature(const LevelBoard& board, BoardFeature feature,
                          const CellCatalogue& catalogue) {
    CellRole from = feature == BoardFeature::Doors      ? CellRole::Door
                    : feature == BoardFeature::Switches ? CellRole::Switch
                    : feature == BoardFeature::Fragile  ? CellRole::Fragile
                                                        : CellRole::Wall;
    // Walls turn into holes, not ground, so the comparison in NeedsFeature measures just their
    // effect on the bond and opens no new place to stand.
    CellRole to = feature == BoardFeature::Walls ? CellRole::Hole : CellRole::Ground;
    LevelBoard out = board;
    for (size_t i = 0; i < out.roles.size(); ++i)
        if (out.roles[i] == from) SetRole(out, i, to, catalogue);
    return out;
}

bool NeedsFeature(const LevelBoard& board, int optimum, BoardFeature feature,
                  const CellCatalogue& catalogue, SolverCache* cache) {
    // Only whether the board without the feature is won within `optimum` moves, and in how
    // many, tells the answer.
    Solved without = Solve(WithoutFeature(board, feature, catalogue), optimum, cache);
    if (without.gaveUp) return false;  // not shown either way: the board is not kept
    return !without.solvable || without.optimum != optimum;
}

std::vector<GeneratedLevel> GenerateLevels(const GeneratorRequest& request,
                                           const CellCatalogue& catalogue) {
    std::vector<GeneratedLevel> kept;
    std::set<std::string> seen;
    Draw draw(request.seed);
    const long long attempts = static_cast<long long>(request.attemptsPerBoard) * request.count;
    for (long long a = 0; a < attempts && static_cast<int>(kept.size()) < request.count; ++a) {
        if (request.onProgress && a % 500 == 0)
            request.onProgress(a, static_cast<int>(kept.size()));
        std::optional<LevelBoard> board = PlainBoard(request, catalogue, draw);
        if (!board) continue;
        // The board's searches share their set-up: fragile ground leaves the lower bound's board
        // as it is, and the count of shortest solutions searches the same board again.
        SolverCache cache;
        if (request.placement == FeaturePlacement::Scattered) {
            ScatterFeatures(*board, request, draw, catalogue);
        } else if (!request.features.empty()) {
            // Every feature only takes moves away (a door, fragile ground or a wall where there
            // was ground; a switch opens only doors), so a plain board with no solution within
            // the range has none with them either.
            SolveLimits limits;
            limits.maxStates = kDraftStateCap;
            limits.maxOptimum = request.maxOptimum;
            SolveResult plain = tandem::Solve(BoardStateOf(*board), limits, &cache);
            if (!plain.solved()) continue;
            AddFeatures(*board, request, TraceSolution(*board, plain.moves), draw, catalogue);
        }
        Solved solved = Solve(*board, request.maxOptimum, &cache);
        if (!solved.solvable || solved.optimum < request.minOptimum ||
            solved.optimum > request.maxOptimum)
            continue;
        bool needsAll =
            std::all_of(request.features.begin(), request.features.end(), [&](BoardFeature f) {
                return NeedsFeature(*board, solved.optimum, f, catalogue, &cache);
            });
        if (!needsAll) continue;
        if (!seen.insert(SymmetryKey(*board)).second) continue;
        SolveLimits counting;
        counting.maxStates = kDraftStateCap;
        counting.countShortest = true;
        counting.maxOptimum = solved.optimum;
        uint64_t shortest = tandem::Solve(BoardStateOf(*board), counting, &cache).shortestSolutions;
        kept.push_back({std::move(*board), solved.optimum, solved.states, shortest});
    }
    return kept;
}

std::string BoardDrawing(const LevelBoard& board, const CellCatalogue& catalogue) {
    std::string text;
    for (int x = 0; x < board.rows; ++x) {
        for (int y = 0; y < board.columns; ++y) {
            const CellSpec* spec = catalogue.FindRole(board.role(x, y));
            text.push_back(spec ? spec->symbol : '?');
        }
        text.push_back('\n');
    }
    return text;
}

std::string SymmetryKey(const LevelBoard& board) {
    std::string best;
    LevelBoard b = board;
    // Four quarter turns, each plain and mirrored, give the eight drawings. For a 2x3 board the
    // keys start with 2x3 or 3x2, and the smallest is one of the first kind.
    for (int turn = 0; turn < 4; ++turn) {
        for (const LevelBoard& v : {b, Mirrored(b)}) {
            std::string key = RawKey(v);
            if (best.empty() || key < best) best = key;
        }
        b = Turned(b);
    }
    return best;
}

std::string WriteLevelPng(const LevelBoard& board, const CellCatalogue& catalogue,
                          const std::string& path) {
    RgbaImage image;
    image.width = board.columns;
    image.height = board.rows;
    image.pixels.reserve(board.roles.size() * 4);
    for (CellRole role : board.roles) {
        const CellSpec* spec = catalogue.FindRole(role);
        std::array<uint8_t, 4> rgba = spec ? spec->rgba : std::array<uint8_t, 4>{0, 0, 0, 255};
        image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    }
    return WriteRgbaPng(image, path);
}

std::string WriteRgbaPng(const RgbaImage& image, const std::string& path) {
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4))
        return path + ": cannot be written";
    return "";
}

}  // namespace tandem
