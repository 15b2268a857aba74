#pragma once

#include <functional>
#include <vector>

#include "board/board_framing.hpp"
#include "board/cell_index.hpp"
#include "board/level_draft.hpp"
#include "content/cell_catalogue.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/render/camera.hpp"

namespace tandem {

struct BoardKit;

// Shows the editor's drawing with the board's own cell looks and frames it between the
// editor's bars (above the lower ones, or beside them when it shows larger there), and lays a
// button over every cell, so that the mouse, a finger, the keys (the focus moves from cell to cell)
// and a gamepad all paint the same way: pressing a cell's button calls `onCellPressed`. A press
// that starts on a cell and slides over others paints each cell it enters, the first one included.
// Follows the drawing: a changed cell is built again, a new size builds the whole board and frames
// it anew.
class DraftBoardView : public engine::Component {
  public:
    engine::Ref<BoardKit> kit;
    // How high each cell type stands and whether it has a tile under it.
    CellCatalogue catalogue;
    engine::Ref<engine::Camera> camera;
    // The stretched rectangle of the canvas the cell buttons are laid out on.
    engine::Ref<engine::RectTransform> cellLayer;
    // The bars above and below the board; it is framed between them.
    std::vector<engine::Ref<engine::RectTransform>> edgesAbove, edgesBelow;
    float marginShare = 0.03f;
    std::function<void(CellIndex)> onCellPressed;
    // A slide across the cells begins (true) and ends (false).
    std::function<void(bool)> onStroke;
    // The drawing shown; read every frame.
    std::function<const DraftGrid&()> drawing;

    // The button over cell `c` (null outside the board), for tests and the keys.
    engine::Button* ButtonAt(CellIndex c) const;
    // Where the board was framed on the screen.
    const ScreenArea& boardOnScreen() const { return boardOnScreen_; }

    // The scene position of the middle of cell `c`'s tile top.
    engine::Vec3 CellCentre(CellIndex c) const;

  protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Show(const DraftGrid& grid);
    void BuildCell(CellIndex c, CellRole role);
    void ClearAll();
    bool Frame();
    void PlaceButtons();
    const CellSpec* SpecOf(CellRole role) const;
    // The cell whose button is the top-most thing under the screen point; None elsewhere.
    CellIndex CellUnder(engine::Vec2 screen) const;

    DraftGrid shown_;
    std::vector<engine::Ref<engine::SceneObject>> cells_;
    std::vector<engine::Ref<engine::Button>> buttons_;
    engine::Vec2 framedViewport_;
    std::vector<ScreenArea> framedAreas_;
    ScreenArea boardOnScreen_;
    bool framed_ = false;
    // A press that began on a cell: that cell, the last one painted by sliding, and whether
    // the first one has been painted yet.
    CellIndex pressedOn_;
    CellIndex slidTo_;
    bool slid_ = false;
};

}  // namespace tandem
