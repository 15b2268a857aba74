#pragma once

#include <string>
#include <vector>

#include "board/board_state.hpp"
#include "board/cell_index.hpp"
#include "board/grid.hpp"
#include "board/level_image.hpp"
#include "board/object_grid.hpp"
#include "engine/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/template.hpp"
#include "engine/transform.hpp"

namespace tandem {

class GameEvent;
class GoalCell;
class GridCells;
class GridCellType;
class GridManager;
class SceneObjectPool;

// Builds boards from level pictures and takes them down again. Every cell object comes from a
// pool (one per template, kept under this object for the component's whole life) and plays its
// coming-in animation; clearing sends elements back at once and lets the ground leave.
//
// Scene placement, with R rows and C columns: cell (x, y) lies at
//   X = horizontalPadding * x + (x - R / 2) * cellScale,  Y = 0,
//   Z = VerticalPadding * y + (y - C / 2) * cellScale.
class GridGenerator : public engine::Component {
  public:
    // The grid manager that holds the integer matrix of the board built last.
    engine::Ref<GridManager> gridManager;
    // The ground of each cell (a ground tile, or the element itself when its type has none).
    ObjectGrid gridGroundCells;
    // The element of each cell; empty for plain ground, holes and changed or cleared elements.
    ObjectGrid gridElements;
    // The picture of the level being built (and built next).
    LevelImage level;
    float horizontalPadding = 0.2f;
    float verticalPadding = 0.2f;
    float cellYLevel = 1;
    engine::Ref<GameEvent> levelReady;
    engine::Ref<GridCells> cells;
    float cellScale = 1;
    // Seconds between clearing a board and building the next.
    float transitionBetweenLevels = 2;
    std::vector<engine::Ref<SceneObjectPool>> pools;
    engine::Ref<SceneObjectPool> groundPool;
    // Raised when the guide cells find no move left while some goal is free; the scene shows
    // the stuck notice on it.
    engine::Ref<GameEvent> playerStuck;
    // The first non-black cell of the current board in decoding order; (-1, -1) when none.
    CellIndex firstCellIndex;
    // The goal cells of the current board, in decoding order.
    std::vector<engine::Ref<GoalCell>> goalCells;

    // Building. Returns the new board's grid matrix; raises levelReady before returning.
    Grid GenerateLevel(const LevelImage& lvlImg);
    // Places the objects of cell (x, y) for a pixel colour and returns its grid id.
    int GenerateTile(int x, int y, engine::Color pixelColor);

    // Rows and columns of the current board (the picture's height and width).
    int rows() const { return gridGroundCells.rows(); }
    int columns() const { return gridGroundCells.columns(); }
    // The same under the design's names: Width is the number of rows, Height of columns.
    int Width() const { return rows(); }
    int Height() const { return columns(); }

    engine::Vec3 GetGroundPosition(int x, int y) const;
    // The ground position with its height replaced by cellYLevel * extraYvalue.
    engine::Vec3 GetPawnPosition(int x, int y, float extraYvalue) const;
    // The cell of a scene position (height ignored); halves round to even.
    CellIndex GetIndex(engine::Vec3 cellPosition) const;
    // true: the ground position of firstCellIndex; false: that of the last cell (R-1, C-1).
    engine::Vec3 GetGroundFirst(bool first) const;
    // The transform of the cell's ground object, or null.
    engine::Transform* GetGroundTransform(int x, int y) const;
    const ObjectGrid& GetGroundGridObjects() const { return gridGroundCells; }
    // Null for (-1, ...) or (..., -1); the ground object; else the element if it is the cell's
    // own ground (a type placed at level 0); else null.
    engine::SceneObject* GetGroundCell(CellIndex position) const;

    // The board built last as the rules see it at its start (set before levelReady is raised).
    const BoardState& builtState() const { return builtState_; }
    // The cell type placed on (x, y) (the last that matched its colour); null for plain ground,
    // holes and cells outside the board.
    const GridCellType* CellTypeAt(int x, int y) const;
    // Places the element of (x, y)'s type again, from its pool and with its coming-in animation
    // (a broken fragile cell or an opened door coming back): the cell's element (and its ground
    // when the type has none), its grid id the type's. Null when the cell has no type or keeps
    // its element.
    engine::SceneObject* PlaceElementAgain(int x, int y);

    // An element cell becomes plain ground (grid id 1); the element stays where it is for its
    // caller to animate away. No board or no element: nothing.
    void ChangeElement(int x, int y);
    // An element cell becomes a hole (grid id 0); the element plays its leaving animation.
    void ClearElement(int x, int y);
    void ResetFirstAndLastIndecies();
    // The grid manager's text.
    std::string ToString() const;

    // Presentation. Remembers the picture, clears the board and builds the new one after
    // transitionBetweenLevels seconds. A call while an earlier one still waits replaces it.
    void ClearAndLoadLevel(const LevelImage& lvlImage);
    // The same with a pause of `pause` seconds instead (a restart rebuilds quickly).
    void ClearAndLoadLevel(const LevelImage& lvlImage, float pause);
    // Elements back to their pools at once, ground plays its leaving animation.
    void ClearGrid();
    // Waits `pause` seconds of game time, then NextLevel().
    engine::Routine TransitionTime(float pause);
    // gridManager.grid = GenerateLevel(level).
    void NextLevel();
    // Tints the cells each pawn would reach next; raises playerStuck when none is left and not
    // every goal is occupied.
    void ShowGuideCells();

    // Pools.
    SceneObjectPool& SearchForPool(const engine::Template* objectSearching);
    SceneObjectPool& CreatePool(const engine::Template* toPoolObject);

    // True between ClearAndLoadLevel and the build it waits for.
    bool transitionPending() const { return transitionRoutine_ != 0; }

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    bool HasBoard() const { return rows() > 0 || columns() > 0; }
    // Logs what is missing from the cell types; false when there are none at all.
    bool CheckCells() const;
    SceneObjectPool* PoolOf(const engine::Template* cellTemplate);
    // A clone from `pool` started at `at`; null when the pool has nothing to give.
    engine::SceneObject* PlaceFromPool(SceneObjectPool* pool, engine::Vec3 at);
    void RegisterGoal(engine::SceneObject& element);
    bool AllGoalsOccupied() const;

    // Per cell: its element was placed at ground height (its type's level is 0), so it can stand
    // in for the ground.
    std::vector<bool> elementOnGround_;
    // Per cell: the type placed there, and its role.
    std::vector<const GridCellType*> types_;
    std::vector<CellRole> roles_;
    BoardState builtState_;
    engine::RoutineId transitionRoutine_ = 0;
    // The board built last has been taken down; clearing it again does nothing.
    bool cleared_ = false;
};

}  // namespace tandem
