#include "scenes/notice_placement.hpp"

#include "board/board_framing.hpp"
#include "board/camera_controller.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/scene_object.hpp"

namespace tandem {
namespace {

// Below this the notice's words get too small to read: it covers the board's edge instead.
constexpr float kLeastNoticeScale = 0.8f;

}  // namespace

void PlaceNoticeBesideBoard(engine::RectTransform& notice, const CameraController& camera) {
    engine::Canvas* canvas = notice.rootCanvas();
    if (!camera.framed() || !canvas) return;
    const float canvasScale = canvas->scaleFactor();
    engine::Vec2 titleSize;
    if (engine::RectTransform* title = camera.title.get();
        title && title->gameObject().activeInHierarchy())
        titleSize = title->size() * canvasScale;
    engine::Vec2 size = notice.size() * canvasScale;
    LabelSpot spot =
        NoticeSpot(camera.openArea(), camera.boardOnScreen(), titleSize, size, kLeastNoticeScale);
    if (spot.scale <= 0) return;
    float scale = spot.scale;
    // The notice's pivot need not be its centre.
    engine::Vec2 fromCentre{(notice.pivot.x - 0.5f) * size.x * scale,
                            (notice.pivot.y - 0.5f) * size.y * scale};
    engine::Vec2 at = spot.centre + fromCentre;
    notice.transform().SetPosition({at.x, at.y, 0});
    notice.transform().localScale = {scale, scale, 1};
}

}  // namespace tandem
