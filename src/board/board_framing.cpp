#include "board/board_framing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "board/level_image.hpp"

namespace tandem {
namespace {

using engine::Vec2;
using engine::Vec3;

std::array<Vec3, 8> Corners(const BoardBox& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[size_t(i)] = {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                              (i & 4) ? box.max.z : box.min.z};
    return corners;
}

// The camera's axes, and the tangents of half its field of view across and up the screen.
struct Lens {
    Vec3 right, up, forward;
    float tanAcross, tanUp;

    Lens(const FramingCamera& camera, Vec2 viewport) {
        right = camera.rotation * Vec3{1, 0, 0};
        up = camera.rotation * Vec3{0, 1, 0};
        forward = camera.rotation * Vec3{0, 0, 1};
        tanUp = std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f);
        float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
        tanAcross = tanUp * aspect;
    }
};

// A pixel coordinate as the tangent of its angle off the view axis.
float ToTangent(float pixel, float size, float tan) {
    return (pixel / size * 2 - 1) * tan;
}

// One screen axis: the box's corners seen as (along the axis, along the view) and the tangents
// of the play area's two edges.
struct Axis {
    std::array<float, 8> across{}, depth{};
    float low = 0, high = 0;

    // The nearest the camera may come along the view (in the camera's own coordinates) with
    // every corner between the two edges.
    float NearestDepth() const {
        float m1 = -std::numeric_limits<float>::infinity();
        float m2 = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < 8; ++i) {
            m1 = std::max(m1, across[i] - high * depth[i]);
            m2 = std::min(m2, across[i] - low * depth[i]);
        }
        return (m2 - m1) / (high - low);
    }

    // The sideways place (camera coordinate) that centres the corners between the edges, seen
    // from `cameraDepth`. The middle of the corners' tangents falls as the camera moves along
    // the axis, so halving the interval where every corner is inside finds it.
    float Centred(float cameraDepth) const {
        float m1 = -std::numeric_limits<float>::infinity();
        float m2 = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < 8; ++i) {
            m1 = std::max(m1, across[i] - high * (depth[i] - cameraDepth));
            m2 = std::min(m2, across[i] - low * (depth[i] - cameraDepth));
        }
        float lo = std::min(m1, m2), hi = std::max(m1, m2);
        float target = (low + high) * 0.5f;
        for (int step = 0; step < 40; ++step) {
            float mid = (lo + hi) * 0.5f;
            if (MiddleTangent(mid, cameraDepth) > target)
                lo = mid;
            else
                hi = mid;
        }
        return (lo + hi) * 0.5f;
    }

    float MiddleTangent(float place, float cameraDepth) const {
        float least = std::numeric_limits<float>::infinity();
        float most = -least;
        for (size_t i = 0; i < 8; ++i) {
            float t = (across[i] - place) / (depth[i] - cameraDepth);
            least = std::min(least, t);
            most = std::max(most, t);
        }
        return (least + most) * 0.5f;
    }
};

}  // namespace

BoardBox BoardBoxOf(const LevelImage& image, const BoardLayout& layout) {
    const int rows = image.height(), columns = image.width();
    const float pitch = layout.cellSize + layout.padding;
    bool any = false;
    BoardBox box;
    for (int py = 0; py < rows; ++py) {
        for (int px = 0; px < columns; ++px) {
            if (image.GetPixel(px, py) == engine::Color::Black()) continue;
            // Cell (x, y) is pixel (y, rows - 1 - x), placed as the board builder places it.
            const float x = float(rows - 1 - py), y = float(px);
            Vec3 at{pitch * x - float(rows) / 2 * layout.cellSize, 0,
                    pitch * y - float(columns) / 2 * layout.cellSize};
            Vec3 half{layout.cellSize / 2, 0, layout.cellSize / 2};
            Vec3 low = at - half, high = at + half;
            if (!any) {
                box = {low, high};
                any = true;
            }
            box.min = {std::min(box.min.x, low.x), 0, std::min(box.min.z, low.z)};
            box.max = {std::max(box.max.x, high.x), 0, std::max(box.max.z, high.z)};
        }
    }
    if (!any) return {};
    box.min.y = -layout.groundDepth;
    box.max.y = layout.topHeight;
    return box;
}

FramedBoard FrameBoard(const BoardBox& box, const FramingCamera& camera, Vec2 viewport,
                       const ScreenArea& given) {
    // Framed in a play area of the same size at the screen's centre, then shifted onto it.
    Vec2 half = viewport * 0.5f;
    Vec2 shift = given.centre() - half;
    ScreenArea playArea{given.left - shift.x, given.bottom - shift.y, given.right - shift.x,
                        given.top - shift.y};
    Lens lens(camera, viewport);
    Axis horizontal, vertical;
    horizontal.low = ToTangent(playArea.left, viewport.x, lens.tanAcross);
    horizontal.high = ToTangent(playArea.right, viewport.x, lens.tanAcross);
    vertical.low = ToTangent(playArea.bottom, viewport.y, lens.tanUp);
    vertical.high = ToTangent(playArea.top, viewport.y, lens.tanUp);
    std::array<Vec3, 8> corners = Corners(box);
    float nearestCorner = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < 8; ++i) {
        float depth = Dot(corners[i], lens.forward);
        horizontal.across[i] = Dot(corners[i], lens.right);
        vertical.across[i] = Dot(corners[i], lens.up);
        horizontal.depth[i] = vertical.depth[i] = depth;
        nearestCorner = std::min(nearestCorner, depth);
    }

    float size = std::max(Distance(box.min, box.max), 0.01f);
    float depth = nearestCorner - size * 0.1f;
    if (horizontal.high > horizontal.low && vertical.high > vertical.low)
        depth = std::min({depth, horizontal.NearestDepth(), vertical.NearestDepth()});
    float across = horizontal.Centred(depth);
    float up = vertical.Centred(depth);

    FramedBoard framed;
    framed.position = lens.right * across + lens.up * up + lens.forward * depth;
    if (half.x > 0 && half.y > 0) framed.lensShift = {shift.x / half.x, shift.y / half.y};
    framed.boardOnScreen = ProjectBox(box, framed.position, camera, viewport, framed.lensShift);
    return framed;
}

LabelSpot SpotBeside(const ScreenArea& area, const ScreenArea& board, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return {area.centre(), 1};
    struct Band {
        ScreenArea place;
        float preference;
    };
    const Band bands[] = {
        {{area.left, std::max(board.top, area.bottom), area.right, area.top}, 1.0f},
        {{area.left, area.bottom, area.right, std::min(board.bottom, area.top)}, 0.9f},
        {{area.left, area.bottom, std::min(board.left, area.right), area.top}, 0.85f},
        {{std::max(board.right, area.left), area.bottom, area.right, area.top}, 0.85f},
    };
    LabelSpot best;
    float bestScore = -1;
    for (const Band& band : bands) {
        if (band.place.empty()) continue;
        float scale = std::min({1.0f, band.place.width() / size.x, band.place.height() / size.y});
        if (scale * band.preference <= bestScore) continue;
        bestScore = scale * band.preference;
        best = {band.place.centre(), scale};
    }
    return best;
}

namespace {

// The largest parts of `place` clear of `obstacle`: all of it when they do not meet, else the
// strips above, below, left and right of it.
std::vector<ScreenArea> PartsClearOf(const ScreenArea& place, const ScreenArea& obstacle) {
    if (obstacle.empty() || !place.Overlaps(obstacle)) return {place};
    return {{place.left, std::max(obstacle.top, place.bottom), place.right, place.top},
            {place.left, place.bottom, place.right, std::min(obstacle.bottom, place.top)},
            {place.left, place.bottom, std::min(obstacle.left, place.right), place.top},
            {std::max(obstacle.right, place.left), place.bottom, place.right, place.top}};
}

}  // namespace

LabelSpot NoticeSpot(const ScreenArea& area, const ScreenArea& board, Vec2 titleSize, Vec2 size,
                     float leastScale) {
    if (size.x <= 0 || size.y <= 0) return {area.centre(), 1};
    ScreenArea title{0, 0, 0, 0};
    if (titleSize.x > 0 && titleSize.y > 0) {
        LabelSpot spot = SpotBeside(area, board, titleSize);
        Vec2 half = titleSize * (spot.scale * 0.5f);
        title = {spot.centre.x - half.x, spot.centre.y - half.y, spot.centre.x + half.x,
                 spot.centre.y + half.y};
    }
    struct Band {
        ScreenArea place;
        float preference;
    };
    // Below the board first: the title prefers the space above it.
    const Band bands[] = {
        {{area.left, area.bottom, area.right, std::min(board.bottom, area.top)}, 1.0f},
        {{area.left, std::max(board.top, area.bottom), area.right, area.top}, 0.95f},
        {{area.left, area.bottom, std::min(board.left, area.right), area.top}, 0.9f},
        {{std::max(board.right, area.left), area.bottom, area.right, area.top}, 0.9f},
    };
    auto largest = [&](const ScreenArea& keepClear) {
        LabelSpot best{area.centre(), 0};
        float bestScore = 0;
        for (const Band& band : bands) {
            for (const ScreenArea& part : PartsClearOf(band.place, keepClear)) {
                if (part.empty()) continue;
                float scale = std::min({1.0f, part.width() / size.x, part.height() / size.y});
                if (scale * band.preference <= bestScore) continue;
                bestScore = scale * band.preference;
                best = {part.centre(), scale};
            }
        }
        return best;
    };
    LabelSpot best = largest(title);
    if (best.scale >= leastScale) return best;
    // The title shows for a moment at the level's start; a notice stays for seconds. Covering
    // the title's place beats covering cells a player needs to see, such as a goal.
    if (!title.empty()) {
        LabelSpot overTitle = largest(ScreenArea{0, 0, 0, 0});
        if (overTitle.scale >= leastScale) return overTitle;
    }
    const Vec2 least = size * leastScale;
    // How far a notice in `place` would reach over the board.
    auto overBoard = [&](const ScreenArea& place) {
        return std::max(0.0f,
                        std::min(place.top, board.top) - std::max(place.bottom, board.bottom));
    };
    ScreenArea foot{area.left, area.bottom, area.right, area.bottom + least.y};
    if (foot.Overlaps(title)) foot = {area.left, title.top, area.right, title.top + least.y};
    // The head of the area may cover the title's place, which shows only for a moment.
    ScreenArea head{area.left, area.top - least.y, area.right, area.top};
    const ScreenArea& place = overBoard(head) < overBoard(foot) ? head : foot;
    return {place.centre(), leastScale};
}

ScreenArea ProjectBox(const BoardBox& box, Vec3 position, const FramingCamera& camera,
                      Vec2 viewport, Vec2 lensShift) {
    Lens lens(camera, viewport);
    ScreenArea area{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()};
    for (Vec3 corner : Corners(box)) {
        Vec3 d = corner - position;
        float depth = std::max(Dot(d, lens.forward), 1e-6f);
        float x =
            (Dot(d, lens.right) / depth / lens.tanAcross + 1 + lensShift.x) * 0.5f * viewport.x;
        float y = (Dot(d, lens.up) / depth / lens.tanUp + 1 + lensShift.y) * 0.5f * viewport.y;
        area.left = std::min(area.left, x);
        area.right = std::max(area.right, x);
        area.bottom = std::min(area.bottom, y);
        area.top = std::max(area.top, y);
    }
    return area;
}

}  // namespace tandem
