#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/cell_index.hpp"
#include "board/move_rules.hpp"

namespace tandem {

// The twelve ring offsets of the blue pawn from the red one, numbered; -1 off the ring.
constexpr int RingNumber(int dr, int dc) {
    if (dr < -2 || dr > 2 || dc < -2 || dc > 2) return -1;
    constexpr int kNumbers[5][5] = {{-1, 0, 1, 2, -1},
                                    {3, -1, -1, -1, 4},
                                    {5, -1, -1, -1, 6},
                                    {7, -1, -1, -1, 8},
                                    {-1, 9, 10, 11, -1}};
    return kNumbers[dr + 2][dc + 2];
}
inline constexpr CellIndex kRingOffsets[12] = {{-2, -1}, {-2, 0}, {-2, 1}, {-1, -2},
                                               {-1, 2},  {0, -2}, {0, 2},  {1, -2},
                                               {1, 2},   {2, -1}, {2, 0},  {2, 1}};

// The board the solver's lower bound is worked out on: every door a switch could open stands
// open, every fragile cell is intact and the pawns are lifted off. A pawn and the bond may do
// there whatever they may do on the real board at any time, so a distance on it never
// overestimates one on the real board. Boards with equal relaxed boards share their bound.
struct RelaxedBoard {
    int rows = 0;
    int columns = 0;
    std::vector<int32_t> ids;    // grid ids as the rules read them, row by row
    std::vector<uint8_t> goals;  // per cell: kRedGoal and/or kBlueGoal

    static constexpr uint8_t kRedGoal = 1;
    static constexpr uint8_t kBlueGoal = 2;

    friend bool operator==(const RelaxedBoard&, const RelaxedBoard&) = default;
};

// For every placement of the pair on a relaxed board (the red pawn's cell and the blue pawn's
// ring number around it), the fewest moves to a winning placement, or kFar when no win is
// reachable. The table fills in lazily: a breadth-first search runs backwards from the winning
// placements only as far as the questions asked so far need, so a search that ends near the
// goals never pays for the far side of a large board. Every answer is the one the whole
// backward search would give.
class PairDistanceTable {
  public:
    static constexpr uint16_t kFar = 0xFFFF;

    explicit PairDistanceTable(RelaxedBoard board);

    const RelaxedBoard& board() const { return board_; }

    // The placement's distance. With `limit`, the search goes no further than needed to tell
    // whether it is at most `limit`: a larger distance may then read as any value above
    // `limit` (kFar included), so only answers up to `limit` are exact.
    uint16_t Distance(int redCell, int ring, int limit = kFar - 1);

    // Placements whose distance is known so far (benchmarks and tests look at it).
    size_t placementsReached() const { return queue_.size(); }

  private:
    // A move read backwards, relative to the anchor: the mover came from ring offset `from`, and
    // the bond swept across `bond` (when `sweeps`; a cell under a pawn blocks nothing).
    struct StepInto {
        int from = -1;
        CellIndex bond;
        bool sweeps = false;
    };
    // Every move that ends with the mover on one ring offset of its anchor.
    struct StepsInto {
        std::array<StepInto, 4> steps;
        int count = 0;
    };

    void Seed();
    void ExpandNext();
    // Reaches the placements one move before `node` (a placement number: red cell x 12 +
    // ring).
    void ExpandInto(uint32_t node);

    RelaxedBoard board_;
    static constexpr uint16_t kUnknown = 0xFFFE;
    std::vector<uint16_t> dist_;   // per placement; kUnknown until the search reaches it
    std::vector<uint32_t> queue_;  // placements in the order reached (by distance)
    size_t next_ = 0;              // the next placement of queue_ to expand
    // Per mover (blue, red) and its ring offset after the move: the moves that lead there. A
    // move's cells are the same offsets from the anchor wherever the pair stands.
    std::array<std::array<StepsInto, 12>, 2> stepsInto_{};
    std::array<int, 12> opposite_{};  // the ring number of the opposite offset
};

}  // namespace tandem
