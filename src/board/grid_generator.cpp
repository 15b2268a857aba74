/*
 * Turns a level picture into a matrix of grid ids, two grids of scene objects and per-cell arrays
 * of type and role, all indexed by the same (x, y). A level change runs from ClearAndLoadLevel
 * through ClearGrid and a timed wait to NextLevel, which builds the board and hands its matrix to
 * the grid manager. Changes during play update the object grid here and the manager's matrix
 * together, while the per-cell types stay as built. levelReady is raised before the manager
 * receives the new matrix, so a listener that runs at once should read builtState().
 */
#include "board/grid_generator.hpp"

#include <cmath>

#include "board/animate_grid_cell.hpp"
#include "board/cell_recolorer.hpp"
#include "board/goal_cell.hpp"
#include "board/grid_cells.hpp"
#include "board/grid_manager.hpp"
#include "board/move_notation.hpp"
#include "board/scene_object_pool.hpp"
#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(float value) {
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void GridGenerator::Start() {
    ResetFirstAndLastIndecies();
}

// A leftover id would make transitionPending() report a build that no longer exists.
void GridGenerator::OnDisable() {
    // Routines end with their object; a pending build is gone with them.
    transitionRoutine_ = 0;
}

// ---- Building -------------------------------------------------------------------------------

Grid GridGenerator::GenerateLevel(const LevelImage& lvlImg) {
    // The picture's height becomes the x range and its width the y range, so x counts rows and y
    // counts columns.
    const int rows = lvlImg.height();
    const int columns = lvlImg.width();
    Grid matrix(rows, columns);
    // The object grids get their new size before any tile is placed, because rows() and columns(),
    // and through them every cell position, are read from gridGroundCells.
    gridGroundCells = ObjectGrid(rows, columns);
    gridElements = ObjectGrid(rows, columns);
    const size_t cellCount = static_cast<size_t>(rows) * static_cast<size_t>(columns);
    elementOnGround_.assign(cellCount, false);
    types_.assign(cellCount, nullptr);
    roles_.assign(cellCount, CellRole::Hole);
    // Allows ClearGrid to work again, now that there is a new board to take down.
    cleared_ = false;
    // Without cell types the grids already have the new size but hold no objects; builtState_ is
    // not updated and levelReady is not raised.
    if (!CheckCells()) return matrix;
    // Fetched before the tile loop, since GenerateTile takes its ground tiles from it. It is null
    // when there is no ground template, and PlaceFromPool then gives null.
    groundPool = PoolOf(cells->groundTemplate.get());

    // Top row of the picture first, each row left to right.
    for (int py = rows - 1; py >= 0; --py) {
        for (int px = 0; px < columns; ++px) {
            // Flips the picture's bottom-up rows: with 5 rows, py = 4 becomes x = 0 and py = 0
            // becomes x = 4.
            int x = rows - 1 - py;
            int y = px;
            matrix.at(x, y) = GenerateTile(x, y, lvlImg.GetPixel(px, py));
        }
    }
    std::vector<int> ids;
    ids.reserve(cellCount);
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y) ids.push_back(matrix.at(x, y));
    // Must follow the tile loop, which fills both the ids and roles_.
    builtState_ = BoardState::FromCells(rows, columns, ids, roles_);
    RaiseIfSet(levelReady);
    return matrix;
}

int GridGenerator::GenerateTile(int x, int y, engine::Color pixelColor) {
    // A hole needs no writes: GenerateLevel has already set its objects, type and role to empty.
    if (pixelColor == engine::Color::Black()) return GridManager::kHole;
    if (!gridGroundCells.contains(x, y) || !cells) return GridManager::kHole;

    const engine::Vec3 ground = GetGroundPosition(x, y);
    // Row by row index into the per-cell arrays: with 7 columns, cell (2, 3) is entry 2 * 7 + 3 =
    // 17.
    const size_t cell = static_cast<size_t>(x * columns() + y);
    int result = GridManager::kHole;
    if (pixelColor == engine::Color::White()) {
        gridGroundCells.at(x, y) = PlaceFromPool(groundPool.get(), ground);
        roles_[cell] = CellRole::Ground;
        result = GridManager::kGround;
    } else {
        // Every matching type is applied, in list order; the last one's id wins.
        for (const GridCellType* type : *cells->cells) {
            if (!type || type->cellColorID != pixelColor) continue;
            engine::Vec3 at(ground.x, cellYLevel * static_cast<float>(type->yLevel), ground.z);
            // A type without a cell object gives a null element here, yet its id, type and role
            // are still recorded.
            engine::SceneObject* element = PlaceFromPool(PoolOf(type->cellObject.get()), at);
            result = type->gridID;
            gridElements.at(x, y) = element;
            types_[cell] = type;
            roles_[cell] = type->role;
            // The element stands at height 0 when its level is 0, or whatever its level when
            // cellYLevel is 0.
            elementOnGround_[cell] = type->yLevel == 0 || cellYLevel == 0;
            // For a type without ground, both grids end up holding the same object. ClearGrid
            // compares the two entries to recognise this case.
            if (type->withGround)
                gridGroundCells.at(x, y) = PlaceFromPool(groundPool.get(), ground);
            else
                gridGroundCells.at(x, y) = element;
            if (element) RegisterGoal(*element);
        }
    }
    // Any non-black pixel counts, also one that matched no type.
    if (firstCellIndex.x == -1) firstCellIndex = {x, y};
    return result;
}

// Only a missing set stops the build. A missing ground template or cell object is logged once per
// build, not once per cell, and the board is built with those places empty.
bool GridGenerator::CheckCells() const {
    if (!cells) {
        engine::Log::Error(gameObject().name + ": no cell types to build the board with");
        return false;
    }
    if (!cells->groundTemplate)
        engine::Log::Error(gameObject().name + ": the cell types " + cells->name() +
                           " have no ground template; ground cells stay empty");
    for (const GridCellType* type : *cells->cells)
        if (type && !type->cellObject)
            engine::Log::Error(gameObject().name + ": the cell type " + type->name() +
                               " has no cell object; its cells stay empty");
    return true;
}

SceneObjectPool* GridGenerator::PoolOf(const engine::Template* cellTemplate) {
    // Stops null here, because SearchForPool could otherwise go on to create a pool with no
    // template.
    if (!cellTemplate) return nullptr;
    return &SearchForPool(cellTemplate);
}

engine::SceneObject* GridGenerator::PlaceFromPool(SceneObjectPool* pool, engine::Vec3 at) {
    if (!pool || !pool->template_) return nullptr;
    engine::SceneObject* object = pool->Get();
    if (!object) return nullptr;
    // An animated cell is given its target and moves itself there; an object without that
    // component is simply put in place.
    if (auto* cell = object->GetComponent<AnimateGridCell>())
        cell->StartGridCell(at);
    else
        object->transform().SetPosition(at);
    return object;
}

void GridGenerator::RegisterGoal(engine::SceneObject& element) {
    auto* goal = element.GetComponent<GoalCell>();
    if (!goal) return;
    // A pooled object may have served an earlier board, so its occupied state is reset before it
    // counts as a goal.
    goal->OccupiedStateReset();
    goalCells.emplace_back(goal);
}

// ---- Board space ----------------------------------------------------------------------------

engine::Vec3 GridGenerator::GetGroundPosition(int x, int y) const {
    // Neighbouring cells lie cellScale plus padding apart. With 5 rows, scale 1 and padding 0.2, x
    // = 0 lies at -2.5, x = 1 at -1.3 and x = 2 at -0.1.
    const float halfRows = static_cast<float>(rows()) / 2.0f;
    const float halfColumns = static_cast<float>(columns()) / 2.0f;
    return {
        horizontalPadding * static_cast<float>(x) + (static_cast<float>(x) - halfRows) * cellScale,
        0.0f,
        verticalPadding * static_cast<float>(y) +
            (static_cast<float>(y) - halfColumns) * cellScale};
}

engine::Vec3 GridGenerator::GetPawnPosition(int x, int y, float extraYvalue) const {
    engine::Vec3 position = GetGroundPosition(x, y);
    position.y = cellYLevel * extraYvalue;
    return position;
}

CellIndex GridGenerator::GetIndex(engine::Vec3 cellPosition) const {
    const float r = static_cast<float>(rows());
    const float c = static_cast<float>(columns());
    // Inverts GetGroundPosition: with 5 rows, scale 1 and padding 0.2, -0.1 gives (-0.1 + 2.5) /
    // 1.2 = 2. The result is not limited to the board, so callers must check the index before
    // using it.
    float x = (cellPosition.x + r * 0.5f * cellScale) / (cellScale + horizontalPadding);
    float y = (cellPosition.z + cellScale * c * 0.5f) / (cellScale + verticalPadding);
    return {RoundHalfToEven(x), RoundHalfToEven(y)};
}

engine::Vec3 GridGenerator::GetGroundFirst(bool first) const {
    if (first) return GetGroundPosition(firstCellIndex.x, firstCellIndex.y);
    return GetGroundPosition(rows() - 1, columns() - 1);
}

engine::Transform* GridGenerator::GetGroundTransform(int x, int y) const {
    if (!gridGroundCells.contains(x, y)) return nullptr;
    if (engine::SceneObject* ground = gridGroundCells.get(x, y)) return &ground->transform();
    // Accepts an element at any height, unlike GetGroundCell, which takes one only at ground
    // height.
    if (engine::SceneObject* element = gridElements.get(x, y)) return &element->transform();
    return nullptr;
}

engine::SceneObject* GridGenerator::GetGroundCell(CellIndex position) const {
    if (position.x == -1 || position.y == -1) return nullptr;
    if (!gridGroundCells.contains(position.x, position.y)) return nullptr;
    if (engine::SceneObject* ground = gridGroundCells.get(position.x, position.y)) return ground;
    engine::SceneObject* element = gridElements.get(position.x, position.y);
    // Reached when the ground entry is empty, for example when no ground template is set. A raised
    // element must not pass for a cell to stand on.
    if (!element || !elementOnGround_[static_cast<size_t>(position.x * columns() + position.y)])
        return nullptr;
    return element;
}

// ---- Changes during play --------------------------------------------------------------------

const GridCellType* GridGenerator::CellTypeAt(int x, int y) const {
    if (!gridElements.contains(x, y)) return nullptr;
    // The type outlives its element: ChangeElement and ClearElement leave it in place, and
    // PlaceElementAgain depends on that.
    return types_[static_cast<size_t>(x * columns() + y)];
}

engine::SceneObject* GridGenerator::PlaceElementAgain(int x, int y) {
    const GridCellType* type = CellTypeAt(x, y);
    // Works only once ChangeElement or ClearElement has emptied the entry, so a cell never gets a
    // second element on top of the first.
    if (!type || gridElements.get(x, y)) return nullptr;
    const engine::Vec3 ground = GetGroundPosition(x, y);
    const engine::Vec3 at(ground.x, cellYLevel * static_cast<float>(type->yLevel), ground.z);
    engine::SceneObject* element = PlaceFromPool(PoolOf(type->cellObject.get()), at);
    if (!element) return nullptr;
    gridElements.at(x, y) = element;
    // Keeps the rule from GenerateTile that an element without ground is also the cell's ground
    // entry.
    if (!type->withGround) gridGroundCells.at(x, y) = element;
    if (GridManager* manager = gridManager.get()) manager->ChangeElement(x, y, type->gridID);
    return element;
}

void GridGenerator::ChangeElement(int x, int y) {
    if (!HasBoard() || !gridElements.contains(x, y) || !gridElements.get(x, y)) return;
    // Drops only this grid's reference. A caller that wants to animate the element must fetch it
    // before this call.
    gridElements.at(x, y).reset();
    // Whatever was asked for, the cell becomes plain ground.
    if (GridManager* manager = gridManager.get())
        manager->ChangeElement(x, y, GridManager::kGround);
}

void GridGenerator::ClearElement(int x, int y) {
    if (!HasBoard() || !gridElements.contains(x, y)) return;
    engine::SceneObject* element = gridElements.get(x, y);
    if (!element) return;
    // Here the element's leaving is started by this class, in contrast to ChangeElement, which
    // leaves that to the caller.
    if (auto* cell = element->GetComponent<AnimateGridCell>()) cell->Out();
    gridElements.at(x, y).reset();
    if (GridManager* manager = gridManager.get()) manager->NullifyCell(x, y);
}

void GridGenerator::ResetFirstAndLastIndecies() {
    firstCellIndex = CellIndex::None();
}

std::string GridGenerator::ToString() const {
    GridManager* manager = gridManager.get();
    return manager ? manager->ToString() : std::string();
}

// ---- Presentation ---------------------------------------------------------------------------

void GridGenerator::ClearAndLoadLevel(const LevelImage& lvlImage) {
    ClearAndLoadLevel(lvlImage, transitionBetweenLevels);
}

void GridGenerator::ClearAndLoadLevel(const LevelImage& lvlImage, float pause) {
    // Stored because the build runs after the pause, when NextLevel reads the picture from here.
    level = lvlImage;
    ClearGrid();
    // A build still waiting would put a second board on screen, outside every pool: the new
    // request replaces it.
    if (transitionRoutine_ != 0) StopRoutine(transitionRoutine_);
    transitionRoutine_ = StartRoutine(TransitionTime(pause));
}

void GridGenerator::ClearGrid() {
    // A second load request during the pause comes through here again; without the flag it would
    // hand the same objects back to their pools twice.
    if (!HasBoard() || cleared_) return;
    cleared_ = true;
    // Elements vanish at once.
    for (int x = rows() - 1; x >= 0; --x)
        for (int y = columns() - 1; y >= 0; --y)
            if (engine::SceneObject* element = gridElements.get(x, y))
                if (auto* cell = element->GetComponent<AnimateGridCell>()) cell->ReturnToPool();
    // Ground leaves with its animation, which hands it back at its end. A ground entry that is
    // the element itself is already back in its pool: animating it out would hand it back a
    // second time at the end, even after the next board has taken it again.
    for (int x = rows() - 1; x >= 0; --x)
        for (int y = columns() - 1; y >= 0; --y)
            if (engine::SceneObject* ground = gridGroundCells.get(x, y))
                if (ground != gridElements.get(x, y))
                    if (auto* cell = ground->GetComponent<AnimateGridCell>()) cell->Out();
    // GenerateTile sets firstCellIndex only while it is -1, and RegisterGoal only appends. Both
    // must be emptied before the next build, or it would keep the old first cell and old goals.
    ResetFirstAndLastIndecies();
    goalCells.clear();
}

engine::Routine GridGenerator::TransitionTime(float pause) {
    co_await engine::Wait::Seconds(pause);
    // Zeroed before the build, not after: a levelReady listener may request another level, and
    // clearing the id afterwards would erase the one that request had just stored.
    transitionRoutine_ = 0;
    NextLevel();
}

void GridGenerator::NextLevel() {
    // The board's objects are placed even when there is no manager; only the matrix is then
    // dropped.
    Grid matrix = GenerateLevel(level);
    GridManager* manager = gridManager.get();
    if (!manager) {
        engine::Log::Warning(gameObject().name + ": no grid manager to hold the new board");
        return;
    }
    manager->grid = std::move(matrix);
}

void GridGenerator::ShowGuideCells() {
    GridManager* manager = gridManager.get();
    if (!manager) return;
    bool anyMove = false;
    for (MoveToken move : kAllMoves) {
        const MoveCall call = CallFor(move);
        const CellIndex target =
            manager->PredictBoxOnGrid(call.forward, call.colorID, call.anchorID);
        // A refused move predicts (-1, -1), for which GetGroundCell returns null, so the check
        // below skips it.
        engine::SceneObject* cell = GetGroundCell(target);
        if (!cell) continue;
        // Set before looking for a recolorer, so a reachable cell that cannot be tinted still
        // counts as a move left.
        anyMove = true;
        if (auto* recolorer = cell->GetComponent<CellRecolorer>()) recolorer->ToRed(MovesRed(move));
    }
    if (AllGoalsOccupied() || anyMove) return;
    RaiseIfSet(playerStuck);
}

bool GridGenerator::AllGoalsOccupied() const {
    // A board without goals is never treated as finished, so playerStuck can still be raised on
    // it.
    if (goalCells.empty()) return false;
    for (const auto& goal : goalCells)
        if (!goal || !goal->IsOccupied()) return false;
    return true;
}

// ---- Pools ----------------------------------------------------------------------------------

SceneObjectPool& GridGenerator::SearchForPool(const engine::Template* objectSearching) {
    for (const auto& pool : pools)
        if (pool && pool->CheckPoolObject(objectSearching)) return *pool;
    // The first request for a template creates its pool; later boards find it in `pools` and reuse
    // its objects.
    return CreatePool(objectSearching);
}

// Does not look for an existing pool, so a direct call can add a second one for the same template.
// SearchForPool does that check first.
SceneObjectPool& GridGenerator::CreatePool(const engine::Template* toPoolObject) {
    std::string name = "pool_" + (toPoolObject ? toPoolObject->name() : std::string());
    engine::SceneObject& holder = engine().CreateObject(std::move(name), &transform());
    auto& pool = holder.AddComponent<SceneObjectPool>();
    pool.ChangePoolObjects(toPoolObject);
    pools.emplace_back(pool);
    return pool;
}

}  // namespace tandem
