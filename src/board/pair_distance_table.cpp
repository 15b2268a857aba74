#include "board/pair_distance_table.hpp"

#include <algorithm>
#include <utility>

namespace tandem {
PairDistanceTable::PairDistanceTable(RelaxedBoard board) : board_(std::move(board)) {
    for (int k = 0; k < 12; ++k)
        opposite_[static_cast<size_t>(k)] = RingNumber(-kRingOffsets[k].x, -kRingOffsets[k].y);
    // The move table on the ring, read backwards, with the anchor at (0, 0): which offset each
    // move comes from and which cell its bond sweeps (see CheckStep).
    const CellIndex anchor{0, 0};
    for (MoveToken move : kAllMoves) {
        for (int from = 0; from < 12; ++from) {
            const CellIndex o = kRingOffsets[from];
            const std::optional<Step> step = ChooseStep(CallFor(move).forward, o.x, o.y);
            if (!step) continue;
            const CellIndex to = Destination(o, *step);
            const int ring = RingNumber(to.x, to.y);
            if (ring < 0) continue;
            StepInto into{from, {}, false};
            if (const auto bond = BondCell(o, to, anchor))
                into = {from, *bond, *bond != o && *bond != anchor};
            // The ring is one cycle each way round, so a move of one sense comes from one place.
            StepsInto& list = stepsInto_[MovesRed(move)][static_cast<size_t>(ring)];
            if (list.count < static_cast<int>(list.steps.size()))
                list.steps[static_cast<size_t>(list.count++)] = into;
        }
    }
    dist_.assign(board_.ids.size() * 12, kUnknown);
    Seed();
}

void PairDistanceTable::Seed() {
    const int rows = board_.rows, columns = board_.columns;
    for (int red = 0; red < rows * columns; ++red) {
        if (!(board_.goals[static_cast<size_t>(red)] & RelaxedBoard::kRedGoal)) continue;
        for (int k = 0; k < 12; ++k) {
            const int x = red / columns + kRingOffsets[k].x, y = red % columns + kRingOffsets[k].y;
            if (x < 0 || x >= rows || y < 0 || y >= columns) continue;
            if (!(board_.goals[static_cast<size_t>(x * columns + y)] & RelaxedBoard::kBlueGoal))
                continue;
            const auto node = static_cast<uint32_t>(red * 12 + k);
            dist_[node] = 0;
            queue_.push_back(node);
        }
    }
}

uint16_t PairDistanceTable::Distance(int redCell, int ring, int limit) {
    limit = std::clamp(limit, 0, kFar - 2);
    const auto node = static_cast<size_t>(redCell) * 12 + static_cast<size_t>(ring);
    // Expanding every placement of distance below `limit` reaches every one up to `limit`.
    while (dist_[node] == kUnknown && next_ < queue_.size() && dist_[queue_[next_]] < limit)
        ExpandNext();
    if (dist_[node] != kUnknown) return dist_[node];
    if (next_ == queue_.size()) return kFar;
    return static_cast<uint16_t>(limit + 1);
}

void PairDistanceTable::ExpandNext() {
    ExpandInto(queue_[next_++]);
}

// The checks of CheckStep, read backwards: the mover's cell now is ground (in the placement
// before, no pawn stood on it), its cell before lay on the board, and the bond swept across no
// bond blocker.
void PairDistanceTable::ExpandInto(uint32_t node) {
    const int rows = board_.rows, columns = board_.columns;
    const int red = static_cast<int>(node / 12), ring = static_cast<int>(node % 12);
    const CellIndex r{red / columns, red % columns};
    const CellIndex b{r.x + kRingOffsets[ring].x, r.y + kRingOffsets[ring].y};
    const auto earlierDistance = static_cast<uint16_t>(dist_[node] + 1);
    auto inside = [&](CellIndex c) { return c.x >= 0 && c.x < rows && c.y >= 0 && c.y < columns; };
    for (const bool movesRed : {true, false}) {
        const CellIndex mover = movesRed ? r : b;
        if (board_.ids[static_cast<size_t>(mover.x * columns + mover.y)] != kGroundId) continue;
        const CellIndex anchor = movesRed ? b : r;
        const int anchorCell = anchor.x * columns + anchor.y;
        // The mover's ring number around the anchor after the move.
        const int after = movesRed ? opposite_[static_cast<size_t>(ring)] : ring;
        const StepsInto& list = stepsInto_[movesRed][static_cast<size_t>(after)];
        for (int i = 0; i < list.count; ++i) {
            const StepInto& s = list.steps[static_cast<size_t>(i)];
            const CellIndex from{anchor.x + kRingOffsets[s.from].x,
                                 anchor.y + kRingOffsets[s.from].y};
            if (!inside(from)) continue;
            if (s.sweeps) {
                const CellIndex bond{anchor.x + s.bond.x, anchor.y + s.bond.y};
                if (inside(bond) &&
                    board_.ids[static_cast<size_t>(bond.x * columns + bond.y)] == kBondBlockerId)
                    continue;
            }
            const int fromCell = from.x * columns + from.y;
            const auto earlier =
                movesRed
                    ? static_cast<uint32_t>(fromCell * 12 + opposite_[static_cast<size_t>(s.from)])
                    : static_cast<uint32_t>(anchorCell * 12 + s.from);
            if (dist_[earlier] != kUnknown) continue;
            dist_[earlier] = earlierDistance;
            queue_.push_back(earlier);
        }
    }
}

}  // namespace tandem
