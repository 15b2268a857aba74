#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/cell_index.hpp"
#include "board/cell_role.hpp"
#include "board/level_code.hpp"
#include "board/undo_history.hpp"

namespace tandem {

// A board as the level editor holds it: the role of every cell, row by row from the top row.
struct DraftGrid {
    int rows = 0;
    int columns = 0;
    std::vector<CellRole> roles;

    bool contains(CellIndex c) const { return c.x >= 0 && c.x < rows && c.y >= 0 && c.y < columns; }
    CellRole at(CellIndex c) const { return roles[Place(c)]; }
    CellRole& at(CellIndex c) { return roles[Place(c)]; }
    // The first cell of `role`, row by row; None when there is none.
    CellIndex Find(CellRole role) const;
    friend bool operator==(const DraftGrid&, const DraftGrid&) = default;

  private:
    size_t Place(CellIndex c) const {
        return static_cast<size_t>(c.x) * static_cast<size_t>(columns) + static_cast<size_t>(c.y);
    }
};

// Why a paint was refused.
enum class PaintRefusal {
    OutsideBoard,    // no such cell
    PawnsNotBonded,  // a pawn off the other pawn's ring
    GoalsNotBonded,  // a goal off the ring of the other colour's goal
};

// Why a drawing cannot be played yet (the first of these that holds).
enum class DraftProblem {
    None,
    NoRedPawn,
    NoBluePawn,
    PawnsNotBonded,
    NoRedGoal,
    NoBlueGoal,
};

// Whether two cells stand on each other's ring: two cells apart along a row or a column, or a
// knight's move apart; the places a bond of the game can hold the pawns at.
bool OnRing(CellIndex a, CellIndex b);

// The level editor's drawing: a board of 3 x 3 to 16 x 16 cells, painted one cell at a time.
//
// There is at most one of each pawn and each goal: painting one where it already is elsewhere
// moves it there (the old cell turns to ground). A pawn is refused off the other pawn's ring and
// a goal off the ring of the other colour's goal, since a pair can stand only on such cells, so
// every drawing keeps a pair that could be bonded. Every change is one step of undo; resizing
// keeps the cells that still fit (from the top left corner), new cells are ground.
class LevelDraft {
  public:
    static constexpr int kMinSide = 3;
    static constexpr int kMaxSide = 16;
    static constexpr int kDefaultSide = 7;

    // A board of plain ground, each side clamped to the sizes above.
    explicit LevelDraft(int rows = kDefaultSide, int columns = kDefaultSide);
    // The drawing of `grid` (taken as it is: it is the caller's to have checked it).
    explicit LevelDraft(DraftGrid grid);

    const DraftGrid& grid() const { return history_.current(); }
    int rows() const { return grid().rows; }
    int columns() const { return grid().columns; }
    CellRole at(CellIndex c) const { return grid().at(c); }

    // Paints `c` with `role`; the reason when refused (nothing changes then). Painting a cell
    // with what it already holds changes nothing and records no step.
    std::optional<PaintRefusal> Paint(CellIndex c, CellRole role);
    // Paints made between these two are one stroke (a finger slid across the board): one step
    // of undo for the whole of it.
    void BeginStroke();
    void EndStroke();
    // Gives the board new sides (clamped to kMinSide..kMaxSide); false when that changes nothing.
    bool Resize(int rows, int columns);
    // A fresh board of plain ground of the same size, as one step that can be undone.
    bool Clear();
    // Replaces the whole drawing (an opened code) as one step.
    void Replace(DraftGrid grid);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    bool Undo();
    bool Redo();
    // Counts every change made, undone or redone: a cheap way to see that the drawing moved on.
    uint64_t revision() const { return revision_; }

    DraftProblem Problem() const;
    bool playable() const { return Problem() == DraftProblem::None; }

    // The board as level cells: each cell the place of its role in `roles` (the game's cell
    // types in their list order). A role the list lacks is written as the hole's place.
    LevelCells ToCells(std::span<const CellRole> roles) const;

  private:
    // `next` becomes the drawing; a paint of an open stroke replaces the stroke's step.
    void Commit(DraftGrid next, bool paint = false);

    UndoHistory<DraftGrid> history_;
    uint64_t revision_ = 0;
    bool inStroke_ = false;
    uint64_t strokeStart_ = 0;  // the revision the open stroke began at
    uint64_t strokePaint_ = 0;  // the revision after its last paint
};

struct DraftOpen {
    std::optional<DraftGrid> grid;
    std::string error;  // one line when grid is empty
};

// The drawing of a level's cells (a pasted code, a saved level): each value read through `roles`.
// A board narrower or shorter than kMinSide is widened with holes; one beyond kMaxSide, or a
// value no role has, is refused with the reason.
DraftOpen DraftOfCells(const LevelCells& cells, std::span<const CellRole> roles);

}  // namespace tandem
