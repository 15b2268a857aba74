/*
 * Keeps the level editor's drawing as whole grids in an undo history and converts it to and from a
 * level's cells. Each edit builds a changed grid and hands it to Commit, which pushes it and
 * raises revision_; undo and redo raise it too. Commit compares that counter with two marks, set
 * when a stroke begins and after its last paint, to decide whether a paint joins the stroke's
 * step.
 */
#include "board/level_draft.hpp"

#include <algorithm>
#include <cstdlib>

namespace tandem {
namespace {

int ClampSide(int side) {
    return std::clamp(side, LevelDraft::kMinSide, LevelDraft::kMaxSide);
}

DraftGrid GroundGrid(int rows, int columns) {
    DraftGrid grid;
    grid.rows = ClampSide(rows);
    grid.columns = ClampSide(columns);
    grid.roles.assign(static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns),
                      CellRole::Ground);
    return grid;
}

// Pawns and goals come one of a kind: the role placed with `role`'s pair partner.
std::optional<CellRole> PartnerOf(CellRole role) {
    switch (role) {
        case CellRole::RedPawn:
            return CellRole::BluePawn;
        case CellRole::BluePawn:
            return CellRole::RedPawn;
        case CellRole::RedGoal:
            return CellRole::BlueGoal;
        case CellRole::BlueGoal:
            return CellRole::RedGoal;
        default:
            return std::nullopt;
    }
}

bool IsPawn(CellRole role) {
    return role == CellRole::RedPawn || role == CellRole::BluePawn;
}

// Whether `c` may hold `role` beside the partners already drawn: on the ring of at least one.
bool BondedToPartner(const DraftGrid& grid, CellIndex c, CellRole partner) {
    bool anyPartner = false;
    for (int x = 0; x < grid.rows; ++x) {
        for (int y = 0; y < grid.columns; ++y) {
            if (grid.at({x, y}) != partner) continue;
            anyPartner = true;
            if (OnRing(c, {x, y})) return true;
        }
    }
    return !anyPartner;
}

}  // namespace

CellIndex DraftGrid::Find(CellRole role) const {
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y)
            if (at({x, y}) == role) return {x, y};
    return CellIndex::None();
}

bool OnRing(CellIndex a, CellIndex b) {
    // Seen from (3, 3), cell (5, 4) has distances 2 and 1 and is on the ring; (5, 5) is a corner
    // and is not.
    const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    return std::max(dx, dy) == 2 && !(dx == 2 && dy == 2);
}

LevelDraft::LevelDraft(int rows, int columns) {
    history_.Reset(GroundGrid(rows, columns));
}

LevelDraft::LevelDraft(DraftGrid grid) {
    history_.Reset(std::move(grid));
}

std::optional<PaintRefusal> LevelDraft::Paint(CellIndex c, CellRole role) {
    const DraftGrid& now = grid();
    if (!now.contains(c)) return PaintRefusal::OutsideBoard;
    // Comes before the ring test, so repainting a pawn where it stands is accepted wherever its
    // partner is.
    if (now.at(c) == role) return std::nullopt;
    // Only the partner's place counts, as the role's own old cell is about to turn to ground.
    if (std::optional<CellRole> partner = PartnerOf(role))
        if (!BondedToPartner(now, c, *partner))
            return IsPawn(role) ? PaintRefusal::PawnsNotBonded : PaintRefusal::GoalsNotBonded;
    DraftGrid next = now;
    // The one pawn or goal of this kind moves here: where it stood turns to ground.
    if (PartnerOf(role))
        for (CellRole& cell : next.roles)
            if (cell == role) cell = CellRole::Ground;
    // Set after the sweep above, which would otherwise turn the new cell to ground as well.
    next.at(c) = role;
    Commit(std::move(next), true);
    return std::nullopt;
}

bool LevelDraft::Resize(int rows, int columns) {
    DraftGrid next = GroundGrid(rows, columns);
    const DraftGrid& now = grid();
    // Compares clamped sides, so asking a 16 x 16 board for 20 x 20 changes nothing and records no
    // step.
    if (next.rows == now.rows && next.columns == now.columns) return false;
    for (int x = 0; x < std::min(now.rows, next.rows); ++x)
        for (int y = 0; y < std::min(now.columns, next.columns); ++y)
            next.at({x, y}) = now.at({x, y});
    Commit(std::move(next));
    return true;
}

bool LevelDraft::Clear() {
    DraftGrid next = GroundGrid(rows(), columns());
    if (next == grid()) return false;
    Commit(std::move(next));
    return true;
}

void LevelDraft::Replace(DraftGrid grid) {
    // Not a paint, so if a stroke is open, its next paint starts a new step after this one.
    Commit(std::move(grid));
}

bool LevelDraft::Undo() {
    if (!history_.Undo()) return false;
    // Goes up on undo as well, so an open stroke's next paint no longer matches strokePaint_ and
    // gets a step of its own.
    ++revision_;
    return true;
}

bool LevelDraft::Redo() {
    if (!history_.Redo()) return false;
    ++revision_;
    return true;
}

void LevelDraft::BeginStroke() {
    inStroke_ = true;
    // If the last stroke ended at revision 5, strokePaint_ is still 5 here; only this mark keeps
    // the new stroke's first paint from joining the old step.
    strokeStart_ = revision_;
}

void LevelDraft::EndStroke() {
    inStroke_ = false;
}

void LevelDraft::Commit(DraftGrid next, bool paint) {
    // Within a stroke, the step of its earlier paints gives way to this one, as long as
    // nothing else changed the drawing in between.
    const bool joins = paint && inStroke_ && revision_ != strokeStart_ && revision_ == strokePaint_;
    // The new grid already includes the stroke's earlier paints, so undoing their step loses
    // nothing. A stroke begun at revision 5 pushes at 6; its second paint undoes that, pushes at 7
    // and leaves one step.
    if (joins) history_.Undo();
    history_.Push(std::move(next));
    ++revision_;
    if (paint && inStroke_) strokePaint_ = revision_;
}

DraftProblem LevelDraft::Problem() const {
    const DraftGrid& g = grid();
    const CellIndex red = g.Find(CellRole::RedPawn), blue = g.Find(CellRole::BluePawn);
    if (red.IsNone()) return DraftProblem::NoRedPawn;
    if (blue.IsNone()) return DraftProblem::NoBluePawn;
    if (!OnRing(red, blue)) return DraftProblem::PawnsNotBonded;
    if (g.Find(CellRole::RedGoal).IsNone()) return DraftProblem::NoRedGoal;
    if (g.Find(CellRole::BlueGoal).IsNone()) return DraftProblem::NoBlueGoal;
    return DraftProblem::None;
}

LevelCells LevelDraft::ToCells(std::span<const CellRole> roles) const {
    auto valueOf = [&](CellRole role) -> std::optional<uint8_t> {
        // The first place wins when a role is listed twice. With a list of hole, ground and red
        // pawn, ground becomes 1 and a blue pawn falls back to the hole's 0.
        for (size_t i = 0; i < roles.size(); ++i)
            if (roles[i] == role) return static_cast<uint8_t>(i);
        return std::nullopt;
    };
    const uint8_t hole = valueOf(CellRole::Hole).value_or(0);
    const DraftGrid& g = grid();
    LevelCells cells;
    cells.rows = g.rows;
    cells.columns = g.columns;
    cells.values.reserve(g.roles.size());
    for (CellRole role : g.roles) cells.values.push_back(valueOf(role).value_or(hole));
    return cells;
}

DraftOpen DraftOfCells(const LevelCells& cells, std::span<const CellRole> roles) {
    if (cells.rows > LevelDraft::kMaxSide || cells.columns > LevelDraft::kMaxSide)
        return {std::nullopt, "the level is " + std::to_string(cells.columns) + " x " +
                                  std::to_string(cells.rows) + " cells; the editor holds up to " +
                                  std::to_string(LevelDraft::kMaxSide) + " x " +
                                  std::to_string(LevelDraft::kMaxSide)};
    if (cells.rows < 1 || cells.columns < 1 ||
        cells.values.size() != static_cast<size_t>(cells.rows) * static_cast<size_t>(cells.columns))
        return {std::nullopt, "the level has no cells"};
    DraftGrid grid;
    // Small boards grow here: 2 rows of 5 cells give a grid of 3 rows, and the third keeps the
    // holes it is filled with, as the loops run over the cells' own sides.
    grid.rows = ClampSide(cells.rows);
    grid.columns = ClampSide(cells.columns);
    grid.roles.assign(static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns),
                      CellRole::Hole);
    for (int x = 0; x < cells.rows; ++x) {
        for (int y = 0; y < cells.columns; ++y) {
            const uint8_t value = cells.at(x, y);
            if (value >= roles.size())
                return {std::nullopt, "the cell at (" + std::to_string(x) + ", " +
                                          std::to_string(y) + ") has the value " +
                                          std::to_string(value) + ", which no cell type has"};
            grid.at({x, y}) = roles[value];
        }
    }
    return {std::move(grid), ""};
}

}  // namespace tandem
