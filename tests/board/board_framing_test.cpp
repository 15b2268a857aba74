#include "board/board_framing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_fixture.hpp"
#include "engine/math/matrix.hpp"
#include "engine/render/camera.hpp"

namespace tandem {
namespace {

using engine::Vec2;
using engine::Vec3;

// Screens from 9:21 portrait to 21:9 landscape.
const Vec2 kViewports[] = {{360, 840},  {390, 844},  {412, 915}, {540, 960}, {768, 1024},
                           {1024, 768}, {1280, 720}, {844, 390}, {840, 360}, {2560, 1080}};

// A play area as the game's screens leave it: a bar along the top, a box of controls along the
// bottom, a margin.
ScreenArea PlayAreaIn(Vec2 viewport) {
    float unit = std::min(viewport.x / 1080, viewport.y / 1920);
    return ScreenArea{0, 460 * unit, viewport.x, viewport.y - 240 * unit}.Inset(
        0.04f * std::min(viewport.x, viewport.y));
}

// The corners of `box` projected by the engine's own camera matrices, as a renderer draws them.
ScreenArea ProjectedByTheEngine(const BoardBox& box, Vec3 position, const FramingCamera& camera,
                                Vec2 viewport, Vec2 lensShift) {
    engine::Mat4 viewProjection =
        engine::Camera::ShiftLens(
            engine::Mat4::Perspective(camera.fieldOfView, viewport.x / viewport.y, 0.1f, 5000),
            lensShift) *
        engine::Mat4::CameraView(position, camera.rotation);
    ScreenArea area{1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                    (i & 4) ? box.max.z : box.min.z};
        engine::Vec4 clip = viewProjection * engine::Vec4(corner, 1);
        EXPECT_GT(clip.w, 0) << "a corner behind the camera";
        float x = (clip.x / clip.w + 1) * 0.5f * viewport.x;
        float y = (clip.y / clip.w + 1) * 0.5f * viewport.y;
        area = {std::min(area.left, x), std::min(area.bottom, y), std::max(area.right, x),
                std::max(area.top, y)};
    }
    return area;
}

LevelImage OpenBoard(int width, int height) {
    return LevelImage(width, height,
                      std::vector<engine::Color>(size_t(width * height), engine::Color::White()));
}

// Every board shape fits the play area of every screen shape, touches two of its opposite sides
// (it is as large as it can be) and is centred between the other two; the engine's projection
// agrees with the framing's own.
TEST(BoardFraming, EveryBoardShapeFillsThePlayAreaOfEveryScreenShape) {
    struct Board {
        int width, height;
    };
    const Board boards[] = {{1, 2}, {5, 16}, {16, 5}, {16, 16}, {64, 3}, {3, 64}, {64, 64}};
    const float pitches[] = {40, 55, 70};
    const float fields[] = {20, 34, 60};
    for (Board b : boards)
        for (float pitch : pitches)
            for (float field : fields)
                for (Vec2 viewport : kViewports) {
                    std::string what =
                        std::to_string(b.width) + "x" + std::to_string(b.height) + " pitch " +
                        std::to_string(int(pitch)) + " fov " + std::to_string(int(field)) + " on " +
                        std::to_string(int(viewport.x)) + "x" + std::to_string(int(viewport.y));
                    BoardBox box = BoardBoxOf(OpenBoard(b.width, b.height));
                    FramingCamera camera{engine::Quat::Euler(pitch, -90, 0), field};
                    ScreenArea area = PlayAreaIn(viewport);
                    FramedBoard framed = FrameBoard(box, camera, viewport, area);
                    ScreenArea seen = ProjectedByTheEngine(box, framed.position, camera, viewport,
                                                           framed.lensShift);
                    ASSERT_TRUE(area.Holds(seen, 0.5f)) << what;
                    EXPECT_TRUE(ScreenArea(framed.boardOnScreen).Inset(-0.5f).Holds(seen)) << what;
                    bool fillsWidth = seen.width() > area.width() - 1;
                    bool fillsHeight = seen.height() > area.height() - 1;
                    EXPECT_TRUE(fillsWidth || fillsHeight) << what;
                    Vec2 off = seen.centre() - area.centre();
                    EXPECT_LT(std::max(std::abs(off.x), std::abs(off.y)), 1.0f) << what;
                }
}

// A play area beside the controls (landscape) or above them (portrait) shows the board as the
// same area at the screen's centre would, only moved: the camera stays over the board, so the
// board is not seen slanted from the side.
TEST(BoardFraming, AnOffCentrePlayAreaMovesThePictureNotTheCamera) {
    BoardBox box = BoardBoxOf(OpenBoard(16, 5));
    FramingCamera camera{engine::Quat::Euler(55, -90, 0), 30};
    Vec2 viewport{844, 390};
    ScreenArea centred{222, 45, 622, 345};
    FramedBoard middle = FrameBoard(box, camera, viewport, centred);
    EXPECT_FLOAT_EQ(middle.lensShift.x, 0);
    EXPECT_FLOAT_EQ(middle.lensShift.y, 0);
    for (Vec2 by : {Vec2{-200, 0}, Vec2{180, 30}, Vec2{0, -40}}) {
        ScreenArea moved{centred.left + by.x, centred.bottom + by.y, centred.right + by.x,
                         centred.top + by.y};
        FramedBoard framed = FrameBoard(box, camera, viewport, moved);
        EXPECT_LT(Distance(framed.position, middle.position), 1e-3f);
        EXPECT_NEAR(framed.boardOnScreen.left, middle.boardOnScreen.left + by.x, 0.01f);
        EXPECT_NEAR(framed.boardOnScreen.top, middle.boardOnScreen.top + by.y, 0.01f);
        ScreenArea seen =
            ProjectedByTheEngine(box, framed.position, camera, viewport, framed.lensShift);
        EXPECT_TRUE(moved.Holds(seen, 0.5f));
    }
}

// The box reaches every non-black cell at the builder's own positions, from below the ground to
// above the pawns, and no further than the cells drawn.
struct BoardBoxTest : testing::BoardFixture {};

TEST_F(BoardBoxTest, HoldsEveryCellTheBuilderPlacesAndNoMore) {
    using testing::B;
    using testing::W;
    LevelImage picture = Picture({{B, B, W, B}, {W, B, B, B}, {B, B, B, W}});
    generator.GenerateLevel(picture);
    BoardLayout layout;
    BoardBox box = BoardBoxOf(picture, layout);
    float least[2] = {1e9f, 1e9f}, most[2] = {-1e9f, -1e9f};
    for (int x = 0; x < generator.rows(); ++x)
        for (int y = 0; y < generator.columns(); ++y) {
            if (!generator.GetGroundTransform(x, y)) continue;
            Vec3 at = generator.GetGroundPosition(x, y);
            least[0] = std::min(least[0], at.x - 0.5f), most[0] = std::max(most[0], at.x + 0.5f);
            least[1] = std::min(least[1], at.z - 0.5f), most[1] = std::max(most[1], at.z + 0.5f);
        }
    EXPECT_FLOAT_EQ(box.min.x, least[0]);
    EXPECT_FLOAT_EQ(box.max.x, most[0]);
    EXPECT_FLOAT_EQ(box.min.z, least[1]);
    EXPECT_FLOAT_EQ(box.max.z, most[1]);
    EXPECT_FLOAT_EQ(box.min.y, -layout.groundDepth);
    EXPECT_FLOAT_EQ(box.max.y, layout.topHeight);
    BoardBox none = BoardBoxOf(Picture({{B, B}}));
    EXPECT_EQ(none.min, Vec3::Zero());
    EXPECT_EQ(none.max, Vec3::Zero());
}

// A label goes where it is largest beside the board, above it when that is nearly as good; it
// never lies over the board.
TEST(BoardFraming, ALabelGoesBesideTheBoardWhereItIsLargest) {
    ScreenArea area{0, 0, 400, 800};
    struct Case {
        ScreenArea board;
        Vec2 size;
        float scale;
        Vec2 centre;
    };
    const Case cases[] = {
        // Room above and below: above, at full size.
        {{0, 300, 400, 600}, {200, 100}, 1, {200, 700}},
        // Less room above than below: below, larger.
        {{0, 560, 400, 760}, {200, 100}, 1, {200, 280}},
        // A square board in a wide area: beside it, scaled to the side's width.
        {{300, 0, 700, 400}, {600, 200}, 0.5f, {150, 200}},
        // The board fills the area: nowhere.
        {{0, 0, 400, 800}, {200, 100}, 0, {}},
    };
    for (const Case& c : cases) {
        ScreenArea wide = c.board.right > 400 ? ScreenArea{0, 0, 1000, 400} : area;
        LabelSpot spot = SpotBeside(wide, c.board, c.size);
        EXPECT_NEAR(spot.scale, c.scale, 1e-4);
        if (c.scale <= 0) continue;
        EXPECT_NEAR(spot.centre.x, c.centre.x, 1e-3);
        EXPECT_NEAR(spot.centre.y, c.centre.y, 1e-3);
        ScreenArea label{
            spot.centre.x - c.size.x * spot.scale / 2, spot.centre.y - c.size.y * spot.scale / 2,
            spot.centre.x + c.size.x * spot.scale / 2, spot.centre.y + c.size.y * spot.scale / 2};
        EXPECT_FALSE(label.Inset(0.01f).Overlaps(c.board));
        EXPECT_TRUE(wide.Holds(label));
    }
}

// A notice goes below the board when it fits there, else where it is largest around the board,
// never over the board nor over the title's place.
TEST(BoardFraming, ANoticeGoesBesideTheBoardClearOfTheTitle) {
    ScreenArea area{0, 0, 400, 800};
    const Vec2 title{200, 100};
    struct Case {
        const char* what;
        ScreenArea board;
        Vec2 size;
        float scale;
        Vec2 centre;
    };
    const Case cases[] = {
        // The title above the board, the notice below it.
        {"room below", {0, 300, 400, 600}, {300, 80}, 1, {200, 150}},
        // No room below: above the board, clear of the title that sits there (y 600 to 700).
        {"no room below", {0, 0, 400, 500}, {90, 80}, 1, {200, 750}},
        // Too tall for the strips the title leaves: in one of them, scaled to fit.
        {"scaled beside the title", {0, 0, 400, 500}, {300, 150}, 2.0f / 3, {200, 750}},
        // The board fills the area: nowhere.
        {"no room", {0, 0, 400, 800}, {300, 80}, 0, {}},
    };
    // Too little room for a readable size beside the title: over the title's place rather than
    // over the board, whether the title sits above the board or below it.
    EXPECT_NEAR(NoticeSpot(area, {0, 40, 400, 700}, title, {300, 100}, 0.8f).centre.y, 750, 1e-3);
    EXPECT_NEAR(NoticeSpot(area, {0, 200, 400, 800}, title, {300, 100}, 0.8f).centre.y, 100, 1e-3);
    // Too little room even over the title's place: at the foot of the area (just above the title
    // when the title is there) or at its head, whichever covers less of the board.
    EXPECT_NEAR(NoticeSpot(area, {0, 40, 400, 740}, title, {300, 100}, 0.8f).centre.y, 760, 1e-3);
    EXPECT_NEAR(NoticeSpot(area, {0, 60, 400, 770}, {}, {300, 100}, 0.8f).centre.y, 40, 1e-3);
    EXPECT_NEAR(NoticeSpot(area, {0, 60, 400, 800}, title, {300, 100}, 0.8f).centre.y, 100, 1e-3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelSpot spot = NoticeSpot(area, c.board, title, c.size);
        EXPECT_NEAR(spot.scale, c.scale, 1e-4);
        if (c.scale <= 0) continue;
        EXPECT_NEAR(spot.centre.x, c.centre.x, 1e-3);
        EXPECT_NEAR(spot.centre.y, c.centre.y, 1e-3);
        Vec2 half = c.size * (spot.scale / 2);
        ScreenArea notice{spot.centre.x - half.x, spot.centre.y - half.y, spot.centre.x + half.x,
                          spot.centre.y + half.y};
        LabelSpot t = SpotBeside(area, c.board, title);
        ScreenArea titleArea{t.centre.x - title.x * t.scale / 2, t.centre.y - title.y * t.scale / 2,
                             t.centre.x + title.x * t.scale / 2,
                             t.centre.y + title.y * t.scale / 2};
        EXPECT_FALSE(notice.Inset(0.01f).Overlaps(c.board));
        EXPECT_FALSE(notice.Inset(0.01f).Overlaps(titleArea));
        EXPECT_TRUE(area.Holds(notice));
    }
}

}  // namespace
}  // namespace tandem
