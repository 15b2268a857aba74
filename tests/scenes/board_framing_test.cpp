/*
 * Checks that the camera shows a whole board, clear of the HUD and the controls, on screens of
 * very different shapes. BoardFramingRun starts one play scene and keeps its camera and grid
 * generator, so Begin has to run before a framing check. For each screen size the test swaps board
 * after board into that scene, projects the corners of the board's box to the screen and compares
 * the area they span with the areas the camera reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_framing.hpp"
#include "board/camera_controller.hpp"
#include "core/data_assets_list.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/render/camera.hpp"
#include "play_scene_fixture.hpp"

namespace tandem {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Phones and windows from 9:21 portrait to 21:9 landscape.
const engine::ScreenSize kScreens[] = {{360, 840},  {390, 844},  {412, 915}, {540, 960},
                                       {1024, 768}, {1280, 720}, {844, 390}, {840, 360}};

// An open board with the pawns in its top left corner.
LevelImage CornerBoard(int width, int height) {
    // The width must be at least 3, so that pixels 0 and 2 share the first row with one cell
    // between the pawns.
    std::vector<Color> pixels(size_t(width * height), Color::White());
    pixels[0] = {1, 0, 0, 1};
    pixels[2] = {0, 0, 1, 1};
    return LevelImage(width, height, std::move(pixels));
}

ScreenArea AreaOf(engine::RectTransform& rect) {
    engine::Rect r = rect.screenRect();
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

struct BoardFramingRun : PlayRun {
    CameraController* camera = nullptr;
    GridGenerator* generator = nullptr;

    void Begin() {
        Load();
        Start();
        ASSERT_TRUE(WaitForInput());
        camera = e.FindObjectOfType<CameraController>();
        generator = e.FindObjectOfType<GridGenerator>();
        ASSERT_TRUE(camera && generator);
    }

    // The board as the camera now sees it: every cell with what stands on it falls inside the
    // play area, clear of the HUD and the four-key box, with room for the title beside it.
    void ExpectFramedWhole(const LevelImage& image, const std::string& what) {
        engine::Camera& view = *camera->cam;
        Vec2 screen{float(input->screenSize().width), float(input->screenSize().height)};
        BoardBox box = BoardBoxOf(image, camera->layout);
        // Starts inside out, so that the first projected corner replaces all four edges.
        ScreenArea seen{1e9f, 1e9f, -1e9f, -1e9f};
        // The three lowest bits of i pick max or min for x, y and z: i = 5, binary 101, gives max
        // x, min y and max z.
        for (int i = 0; i < 8; ++i) {
            Vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                        (i & 4) ? box.max.z : box.min.z};
            Vec3 p = view.WorldToScreenPoint(corner, screen);
            // A corner beside or behind the camera has no usable screen position, so its depth is
            // checked before x and y count.
            ASSERT_GT(p.z, 0) << what;
            seen = {std::min(seen.left, p.x), std::min(seen.bottom, p.y), std::max(seen.right, p.x),
                    std::max(seen.top, p.y)};
        }
        EXPECT_TRUE(camera->playArea().Holds(seen, 0.5f)) << what;
        EXPECT_TRUE((ScreenArea{0, 0, screen.x, screen.y}.Holds(seen))) << what;
        for (const auto& edge : camera->edgesAbove) {
            // An edge that is unset or hidden covers nothing, so the board may lie where it would
            // be.
            if (!edge || !edge->gameObject().activeInHierarchy()) continue;
            EXPECT_FALSE(AreaOf(*edge).Overlaps(seen)) << what << ": under the HUD";
        }
        for (const auto& edge : camera->edgesBelow) {
            if (!edge || !edge->gameObject().activeInHierarchy()) continue;
            EXPECT_FALSE(AreaOf(*edge).Overlaps(seen)) << what << ": under the controls";
        }
        // Taken a thousandth smaller, so that rounding cannot fail a title that just fits: a width
        // of 300 is tried as 299.7.
        Vec2 title = camera->title->size() * 0.999f;
        // The title's size is in canvas units and the areas are in screen pixels, so the canvas
        // scale has to bring them together.
        float canvasScale = camera->title->rootCanvas()->scaleFactor();
        EXPECT_GE(SpotBeside(camera->openArea(), seen, title * canvasScale).scale,
                  camera->titleMinScale)
            << what << ": no room for the title";
    }
};

TEST(BoardFraming, EveryShippedLevelAndLargeBoardIsSeenWholeOnEveryScreen) {
    BoardFramingRun run;
    run.Begin();
    PlayRun& p = run;
    // Holds pointers, not copies, so the images, including the large boards declared below, have
    // to live until the loops end.
    std::vector<std::pair<std::string, const LevelImage*>> levels;
    auto addWorld = [&](LevelsList& world) {
        for (int i = 0; i < world.GetNumberOfLevels(); ++i)
            levels.emplace_back(world.name() + " " + std::to_string(i + 1), world.GetLevel(i));
    };
    for (const auto& asset : p.progress().worlds->assetsList) {
        auto* world = dynamic_cast<LevelsList*>(asset.get());
        ASSERT_TRUE(world);
        addWorld(*world);
        if (world->bonusLevels) addWorld(*world->bonusLevels);
    }
    ASSERT_GE(levels.size(), 48u);
    const LevelImage wide = CornerBoard(16, 5), tall = CornerBoard(5, 16),
                     square = CornerBoard(16, 16), largest = CornerBoard(64, 64);
    for (const LevelImage* big : {&wide, &tall, &square, &largest})
        levels.emplace_back(std::to_string(big->width()) + "x" + std::to_string(big->height()),
                            big);

    for (engine::ScreenSize screen : kScreens) {
        run.input->SetScreenSize(screen);
        std::string on =
            " on " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
        // The board already shown frames itself again for the new screen.
        run.runner.AdvanceFrames(1);
        // From the second screen on, this is the last board of the previous round, 64x64, which
        // has to adapt to a new screen without being generated again.
        run.ExpectFramedWhole(run.generator->level, "the board in play" + on);
        for (const auto& [name, image] : levels) {
            run.generator->ClearGrid();
            run.generator->GenerateLevel(*image);
            run.ExpectFramedWhole(*image, name + on);
        }
        run.runner.AdvanceSeconds(1);  // the cleared boards go back to their pools
    }
}

}  // namespace
}  // namespace tandem
