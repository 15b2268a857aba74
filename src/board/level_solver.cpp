#include "board/level_solver.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "board/move_rules.hpp"
#include "board/pair_distance_table.hpp"

namespace tandem {
namespace {

// Tuning.
constexpr uint32_t kBlockStates = 1u << 15;    // states per storage block
constexpr double kMaxLoad = 0.7;               // hash table load before it doubles
constexpr uint64_t kProgressEvery = 1u << 14;  // expansions between progress calls
// Budgeted bytes per state besides its key and record: the hash table right after it doubled
// (8-byte slots at load kMaxLoad / 2) and the open list's entries.
constexpr size_t kOverheadBytes = 32;

// The unchanging part of a board, and how its changing part is packed into a key.
//
// Key bits, from bit 0 of word 0: the red pawn's cell, the blue pawn's cell (posBits each), the
// doors' bit, then one bit per fragile cell (set: broken). Each state also keeps one record word:
// its parent's number (32 bits), the move from the parent (2), a closed flag (1) and its depth.
struct Layout {
    int rows = 0;
    int columns = 0;
    int posBits = 1;
    int words = 1;
    std::vector<int32_t> ids;         // a cell's id when its door is shut / its ground intact
    std::vector<int32_t> fragileBit;  // key bit of a fragile cell, or -1
    std::vector<uint8_t> door;        // 1: a switch may open this cell into ground
    std::vector<CellRole> kinds;

    int doorBit() const { return 2 * posBits; }
    int cell(CellIndex c) const { return c.x * columns + c.y; }
    CellIndex index(int cell) const { return {cell / columns, cell % columns}; }
};

bool TestBit(const uint64_t* key, int bit) {
    return (key[bit >> 6] >> (bit & 63)) & 1u;
}
void SetBit(uint64_t* key, int bit) {
    key[bit >> 6] |= uint64_t{1} << (bit & 63);
}

int PawnCell(const Layout& l, const uint64_t* key, bool red) {
    const uint64_t mask = (uint64_t{1} << l.posBits) - 1;
    return static_cast<int>((key[0] >> (red ? 0 : l.posBits)) & mask);
}
void SetPawnCell(const Layout& l, uint64_t* key, bool red, int cell) {
    const int shift = red ? 0 : l.posBits;
    const uint64_t mask = ((uint64_t{1} << l.posBits) - 1) << shift;
    key[0] = (key[0] & ~mask) | (static_cast<uint64_t>(cell) << shift);
}

// The grid ids of a packed state, as the rules read them.
struct PackedView {
    const Layout& layout;
    const uint64_t* key;
    int red;
    int blue;

    int rows() const { return layout.rows; }
    int columns() const { return layout.columns; }
    int32_t at(int x, int y) const {
        const int i = x * layout.columns + y;
        if (i == red) return kRedId;
        if (i == blue) return kBlueId;
        const int32_t fragile = layout.fragileBit[static_cast<size_t>(i)];
        if (fragile >= 0 && TestBit(key, fragile)) return kHoleId;
        if (layout.door[static_cast<size_t>(i)] && TestBit(key, layout.doorBit())) return kGroundId;
        return layout.ids[static_cast<size_t>(i)];
    }
};

Layout MakeLayout(const BoardState& board) {
    Layout l;
    l.rows = board.rows();
    l.columns = board.columns();
    const size_t n = static_cast<size_t>(l.rows) * static_cast<size_t>(l.columns);
    l.posBits = std::max(1, static_cast<int>(std::bit_width(n)));
    l.kinds = board.kinds;
    l.ids.resize(n);
    l.fragileBit.assign(n, -1);
    l.door.assign(n, 0);
    const bool anySwitch =
        std::find(l.kinds.begin(), l.kinds.end(), CellRole::Switch) != l.kinds.end();
    int nextBit = l.doorBit() + 1;
    for (int x = 0; x < l.rows; ++x) {
        for (int y = 0; y < l.columns; ++y) {
            const size_t i = static_cast<size_t>(l.cell({x, y}));
            const CellIndex c{x, y};
            const bool pawn = c == board.red || c == board.blue;
            // A pawn's cell is ground once the pawn has left it.
            const int32_t id = pawn ? kGroundId : board.grid.at(x, y);
            l.ids[i] = id;
            if (LeavingBreaks(l.kinds[i]) && id == kGroundId) l.fragileBit[i] = nextBit++;
            if (l.kinds[i] == CellRole::Door && anySwitch && !board.doorsOpen) l.door[i] = 1;
        }
    }
    l.words = (nextBit + 63) / 64;
    return l;
}

// The board of the lower bound (see board/pair_distance_table.hpp): every door a switch could
// open stands open, fragile ground is whole.
RelaxedBoard RelaxedOf(const Layout& l) {
    RelaxedBoard relaxed;
    relaxed.rows = l.rows;
    relaxed.columns = l.columns;
    relaxed.ids = l.ids;
    relaxed.goals.assign(l.ids.size(), 0);
    for (size_t i = 0; i < l.ids.size(); ++i) {
        if (l.door[i]) relaxed.ids[i] = kGroundId;
        if (IsGoalFor(l.kinds[i], true)) relaxed.goals[i] |= RelaxedBoard::kRedGoal;
        if (IsGoalFor(l.kinds[i], false)) relaxed.goals[i] |= RelaxedBoard::kBlueGoal;
    }
    return relaxed;
}

size_t BytesPerState(const Layout& l) {
    return static_cast<size_t>(l.words + 1) * sizeof(uint64_t) + kOverheadBytes;
}

uint64_t CapFor(const Layout& l, size_t maxBytes) {
    const uint64_t cap = maxBytes / BytesPerState(l);
    return std::clamp<uint64_t>(cap, 1, std::numeric_limits<uint32_t>::max() - 1);
}

// Record word fields.
constexpr uint64_t kParentMask = 0xFFFFFFFFu;
constexpr int kMoveShift = 32;
constexpr uint64_t kClosed = uint64_t{1} << 34;
constexpr int kDepthShift = 35;

constexpr int kNoLimit = PairDistanceTable::kFar - 1;

// The cache's table for a relaxed board, or a table of the search's own.
std::shared_ptr<PairDistanceTable> TableFor(SolverCache* cache, RelaxedBoard relaxed) {
    if (!cache) return std::make_shared<PairDistanceTable>(std::move(relaxed));
    return cache->TableFor(std::move(relaxed));
}

}  // namespace

// The A* search over packed states. Solve runs it through; SolverRun a slice at a time.
class SolverSearch {
  public:
    SolverSearch(const BoardState& board, const SolveLimits& limits, SolverCache* cache)
        : layout_(MakeLayout(board)),
          distances_(TableFor(cache, RelaxedOf(layout_))),
          limits_(limits),
          stride_(layout_.words + 1) {
        cap_ = limits.maxStates ? limits.maxStates : CapFor(layout_, limits.maxBytes);
        cap_ = std::min<uint64_t>(cap_, std::numeric_limits<uint32_t>::max() - 1);
        start_.assign(static_cast<size_t>(layout_.words), 0);
        if (board.red.IsNone() || board.blue.IsNone()) return;
        SetPawnCell(layout_, start_.data(), true, layout_.cell(board.red));
        SetPawnCell(layout_, start_.data(), false, layout_.cell(board.blue));
        if (board.doorsOpen) SetBit(start_.data(), layout_.doorBit());
        valid_ = true;
    }

    SolveResult Run() {
        SolveResult result;
        Begin(result);
        while (!Advance(result, UINT64_MAX)) {
        }
        return result;
    }

    // Sets the search going: the start state stored, or the verdict found at once (true).
    bool Begin(SolveResult& result) {
        result.stateCap = cap_;
        result.bytesPerState = BytesPerState(layout_);
        finished_ = !valid_ || Start(result);
        if (finished_) Close(result);
        return finished_;
    }

    // Expands up to `expansions` more states; true once the search has its verdict.
    bool Advance(SolveResult& result, uint64_t expansions) {
        if (finished_) return true;
        finished_ = Explore(result, expansions);
        if (finished_) Close(result);
        return finished_;
    }

  private:
    uint64_t* Key(uint32_t state) {
        return blocks_[state / kBlockStates].get() +
               static_cast<size_t>(state % kBlockStates) * stride_;
    }
    uint64_t& Record(uint32_t state) { return Key(state)[layout_.words]; }
    int Depth(uint32_t state) { return static_cast<int>(Record(state) >> kDepthShift); }
    // The lower bound of a state, -1 when no win is reachable from it. Exact up to `limit`;
    // above it, any value above `limit`.
    int Bound(const uint64_t* key, int limit = kNoLimit) {
        const int red = PawnCell(layout_, key, true);
        const CellIndex r = layout_.index(red);
        const CellIndex b = layout_.index(PawnCell(layout_, key, false));
        const int ring = RingNumber(b.x - r.x, b.y - r.y);
        if (ring < 0) return 0;  // pawns off each other's ring: no bound to offer
        const uint16_t d = distances_->Distance(red, ring, limit);
        return d == PairDistanceTable::kFar ? -1 : d;
    }
    // The moves a state at `depth` may still take within maxOptimum.
    int Headroom(int depth) const {
        return limits_.maxOptimum >= 0 ? limits_.maxOptimum - depth : kNoLimit;
    }
    bool OverMax(int depth, int bound) const {
        return limits_.maxOptimum >= 0 && depth + bound > limits_.maxOptimum;
    }
    bool Won(const uint64_t* key) const {
        return IsGoalFor(layout_.kinds[static_cast<size_t>(PawnCell(layout_, key, true))], true) &&
               IsGoalFor(layout_.kinds[static_cast<size_t>(PawnCell(layout_, key, false))], false);
    }

    uint64_t Hash(const uint64_t* key) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int w = 0; w < layout_.words; ++w) {
            h ^= key[w];
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        return h * 0x94D049BB133111EBull;
    }

    size_t MemoryInUse() const {
        return blocks_.size() * kBlockStates * stride_ * sizeof(uint64_t) +
               slots_.capacity() * sizeof(uint64_t) + queued_ * sizeof(uint32_t);
    }

    // Finds `key` or stores it; returns its number and whether it is new. Fails (returns false
    // in `ok`) when a new state would pass the cap.
    uint32_t FindOrAdd(const uint64_t* key, bool& fresh, bool& ok) {
        if ((stored_ + 1) > slots_.size() * kMaxLoad) Grow();
        const uint64_t h = Hash(key);
        const uint64_t tag = h >> 32;
        const size_t mask = slots_.size() - 1;
        const size_t bytes = static_cast<size_t>(layout_.words) * sizeof(uint64_t);
        for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask) {
            const uint64_t slot = slots_[i];
            if (slot == 0) {
                if (stored_ >= cap_) {
                    ok = false;
                    return 0;
                }
                const uint32_t state = static_cast<uint32_t>(stored_++);
                if (state / kBlockStates >= blocks_.size())
                    // Zeroed (the browser's library lacks make_unique_for_overwrite); each
                    // block is filled as states arrive, so its pages are touched anyway.
                    blocks_.push_back(std::make_unique<uint64_t[]>(kBlockStates * stride_));
                std::memcpy(Key(state), key, bytes);
                slots_[i] = (tag << 32) | (uint64_t{state} + 1);
                fresh = true;
                ok = true;
                return state;
            }
            if ((slot >> 32) != tag) continue;
            const uint32_t state = static_cast<uint32_t>((slot & kParentMask) - 1);
            if (std::memcmp(Key(state), key, bytes) == 0) {
                fresh = false;
                ok = true;
                return state;
            }
        }
    }

    void Grow() {
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
        const size_t mask = slots_.size() - 1;
        for (uint64_t slot : old) {
            if (slot == 0) continue;
            const uint32_t state = static_cast<uint32_t>((slot & kParentMask) - 1);
            size_t i = static_cast<size_t>(Hash(Key(state))) & mask;
            while (slots_[i] != 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    void Push(uint32_t state, int f) {
        if (static_cast<size_t>(f) >= open_.size()) open_.resize(static_cast<size_t>(f) + 1);
        open_[static_cast<size_t>(f)].push_back(state);
        ++queued_;
    }

    // The start state; true when it decides the search at once (won, no win anywhere, or none
    // within maxOptimum).
    bool Start(SolveResult& result) {
        const int startBound = Bound(start_.data(), Headroom(0));
        bool fresh = false, ok = true;
        const uint32_t start = FindOrAdd(start_.data(), fresh, ok);
        Record(start) = 0;
        if (Won(Key(start))) {
            Finish(result, start);
            return true;
        }
        if (startBound < 0) return true;
        if (OverMax(0, startBound)) {
            result.overMaxOptimum = true;
            return true;
        }
        Push(start, startBound);
        layer_ = static_cast<size_t>(startBound);
        child_.assign(static_cast<size_t>(layout_.words), 0);
        return false;
    }

    // Takes states from the open list, lowest bound first, for up to `expansions` expansions;
    // true once the search is over (a solution, the cap, or every state seen).
    bool Explore(SolveResult& result, uint64_t expansions) {
        for (; layer_ < open_.size(); ++layer_) {
            bound_ = static_cast<int>(layer_);
            // open_ grows while states are pushed: each layer is looked up anew.
            while (!open_[layer_].empty()) {
                if (expansions-- == 0) return false;
                const uint32_t state = open_[layer_].back();
                open_[layer_].pop_back();
                --queued_;
                if (Record(state) & kClosed) continue;
                Record(state) |= kClosed;
                ++visited_;
                if (visited_ % kProgressEvery == 0) Report();
                if (Won(Key(state))) {
                    Finish(result, state);
                    return true;
                }
                const int found = Expand(state, child_, result);
                if (found >= 0) {
                    Finish(result, static_cast<uint32_t>(found));
                    return true;
                }
                if (result.gaveUp) return true;
            }
            std::vector<uint32_t>().swap(open_[layer_]);
        }
        // Every state within maxOptimum was seen: a longer solution may still exist.
        result.overMaxOptimum = passedOver_;
        return true;
    }

    void Close(SolveResult& result) {
        result.statesVisited = visited_;
        result.statesStored = stored_;
        result.bytesInUse = MemoryInUse();
        if (result.solved() && limits_.countShortest)
            result.shortestSolutions = CountShortest(result);
    }

    // Calls visit(move number, child key) for every move the rules allow from `key`.
    template <class Visit>
    void ForEachChild(const uint64_t* key, std::vector<uint64_t>& child, Visit visit) const {
        const int red = PawnCell(layout_, key, true);
        const int blue = PawnCell(layout_, key, false);
        const PackedView view{layout_, key, red, blue};
        for (int m = 0; m < 4; ++m) {
            const MoveToken move = kAllMoves[m];
            const bool movesRed = MovesRed(move);
            const CellIndex from = layout_.index(movesRed ? red : blue);
            const CellIndex anchor = layout_.index(movesRed ? blue : red);
            const auto step =
                ChooseStep(CallFor(move).forward, from.x - anchor.x, from.y - anchor.y);
            if (!step) continue;
            const StepCheck check = CheckStep(view, from, *step, anchor);
            if (!check.allowed()) continue;
            std::copy(key, key + layout_.words, child.begin());
            const size_t to = static_cast<size_t>(layout_.cell(check.to));
            SetPawnCell(layout_, child.data(), movesRed, static_cast<int>(to));
            const int32_t broken = layout_.fragileBit[static_cast<size_t>(layout_.cell(from))];
            if (broken >= 0) SetBit(child.data(), broken);
            if (ArrivalOpensDoors(layout_.kinds[to])) SetBit(child.data(), layout_.doorBit());
            if (!visit(m, child.data())) return;
        }
    }

    // Expands one state; returns a winning child known to be shortest, else -1.
    int Expand(uint32_t state, std::vector<uint64_t>& child, SolveResult& result) {
        const int depth = Depth(state);
        deepest_ = std::max(deepest_, depth);
        int found = -1;
        ForEachChild(Key(state), child, [&](int m, const uint64_t* next) {
            const int h = Bound(next, Headroom(depth + 1));
            if (h < 0) return true;
            if (OverMax(depth + 1, h)) {
                passedOver_ = true;
                return true;
            }
            bool fresh = false, ok = true;
            const uint32_t n = FindOrAdd(next, fresh, ok);
            if (!ok) {
                result.gaveUp = true;
                return false;
            }
            uint64_t& record = Record(n);
            if (!fresh && ((record & kClosed) || Depth(n) <= depth + 1)) return true;
            record = state | (static_cast<uint64_t>(m) << kMoveShift) |
                     (static_cast<uint64_t>(depth + 1) << kDepthShift);
            // A winning child no longer than the lowest bound still open is a shortest
            // solution: nothing left can be shorter.
            if (h == 0 && Won(next) && depth + 1 <= bound_) {
                found = static_cast<int>(n);
                return false;
            }
            Push(n, depth + 1 + h);
            return true;
        });
        return found;
    }

    void Finish(SolveResult& result, uint32_t goal) {
        result.optimum = Depth(goal);
        std::vector<MoveToken> path;
        for (uint32_t s = goal; Depth(s) > 0;) {
            const uint64_t record = Record(s);
            path.push_back(kAllMoves[(record >> kMoveShift) & 3]);
            s = static_cast<uint32_t>(record & kParentMask);
        }
        result.moves.assign(path.rbegin(), path.rend());
    }

    void Report() {
        if (!limits_.onProgress) return;
        limits_.onProgress({visited_, stored_, bound_, deepest_});
    }

    uint64_t CountShortest(const SolveResult& result);

    Layout layout_;
    std::shared_ptr<PairDistanceTable> distances_;
    SolveLimits limits_;
    size_t stride_;
    uint64_t cap_ = 0;
    std::vector<uint64_t> start_;
    bool valid_ = false;
    std::vector<std::unique_ptr<uint64_t[]>> blocks_;
    std::vector<uint64_t> slots_;
    std::vector<std::vector<uint32_t>> open_;
    uint64_t stored_ = 0;
    uint64_t visited_ = 0;
    uint64_t queued_ = 0;
    int bound_ = 0;
    int deepest_ = 0;
    // Where Explore goes on: the open list's layer, a scratch key, whether it is over.
    size_t layer_ = 0;
    std::vector<uint64_t> child_;
    bool finished_ = false;
    bool passedOver_ = false;  // a state was left out for needing more than maxOptimum
};

// Counts the distinct shortest move lists, layer by layer from the start, keeping only states
// from which the bound still allows a win within the optimum. Every prefix of a shortest
// solution is such a state at its own shortest depth, so adding up paths layer by layer is
// exact. Gives 0 when a layer would pass the state cap.
uint64_t SolverSearch::CountShortest(const SolveResult& result) {
    auto add = [](uint64_t a, uint64_t b) { return a + b < a ? ~uint64_t{0} : a + b; };
    const size_t bytes = static_cast<size_t>(layout_.words) * sizeof(uint64_t);
    auto text = [bytes](const uint64_t* key) {
        return std::string(reinterpret_cast<const char*>(key), bytes);
    };
    std::unordered_map<std::string, uint64_t> layer{{text(start_.data()), 1}};
    std::vector<uint64_t> key(static_cast<size_t>(layout_.words));
    std::vector<uint64_t> child(key.size());
    for (int depth = 0; depth < result.optimum; ++depth) {
        std::unordered_map<std::string, uint64_t> next;
        for (const auto& [packed, pathCount] : layer) {
            std::memcpy(key.data(), packed.data(), bytes);
            // A named copy: lambdas may not capture structured bindings before clang 16.
            const uint64_t paths = pathCount;
            ForEachChild(key.data(), child, [&](int, const uint64_t* c) {
                const int h = Bound(c, result.optimum - depth - 1);
                if (h < 0 || depth + 1 + h > result.optimum) return true;
                uint64_t& count = next[text(c)];
                count = add(count, paths);
                return true;
            });
            if (next.size() > cap_) return 0;
        }
        layer = std::move(next);
    }
    uint64_t total = 0;
    for (const auto& [packed, paths] : layer) {
        std::memcpy(key.data(), packed.data(), bytes);
        if (Won(key.data())) total = add(total, paths);
    }
    return total;
}

size_t SolverBytesPerState(const BoardState& board) {
    return BytesPerState(MakeLayout(board));
}

uint64_t DefaultStateCap(const BoardState& board, size_t maxBytes) {
    return CapFor(MakeLayout(board), maxBytes);
}

SolveResult Solve(const BoardState& board, const SolveLimits& limits, SolverCache* cache) {
    return SolverSearch(board, limits, cache).Run();
}

SolverCache::SolverCache(size_t keep) : keep_(std::max<size_t>(keep, 1)) {}

SolverCache::~SolverCache() = default;

std::shared_ptr<PairDistanceTable> SolverCache::TableFor(RelaxedBoard relaxed) {
    for (const auto& table : tables_)
        if (table->board() == relaxed) return table;
    if (tables_.size() >= keep_) tables_.erase(tables_.begin());
    tables_.push_back(std::make_shared<PairDistanceTable>(std::move(relaxed)));
    return tables_.back();
}

SolverRun::SolverRun(const BoardState& board, SolveLimits limits)
    : board_(std::make_unique<BoardState>(board)), limits_(std::move(limits)) {}

SolverRun::~SolverRun() = default;
SolverRun::SolverRun(SolverRun&&) noexcept = default;
SolverRun& SolverRun::operator=(SolverRun&&) noexcept = default;

bool SolverRun::Advance(uint64_t expansions) {
    if (done_) return true;
    if (!search_) {
        // The layout is made in the first slice, not by whoever set the run up; the bound fills
        // in as the slices ask for it.
        search_ = std::make_unique<SolverSearch>(*board_, limits_, nullptr);
        board_.reset();
        done_ = search_->Begin(result_);
    } else {
        done_ = search_->Advance(result_, expansions);
    }
    if (done_) search_.reset();
    return done_;
}

}  // namespace tandem
