#include <gtest/gtest.h>

#include <string>

#include "board/board_framing.hpp"
#include "board/camera_controller.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "play_scene_fixture.hpp"
#include "ui/non_interactive_message.hpp"

namespace tandem {
namespace {

ScreenArea AreaOf(engine::RectTransform& rect) {
    engine::Rect r = rect.screenRect();
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

// A new player's first level on phone screens: the lesson's banner covers none of the HUD's
// buttons and labels, the level title's place or the four-key box, nor the board where there
// is room beside it, and everything stays inside the safe area (a notch and a home bar when
// the screen has them).
TEST(NoticePlacement, TheFirstLessonCoversNothingOnPhoneScreens) {
    struct Case {
        engine::ScreenSize screen;
        int scheme;  // 1 swipe, 2 four keys
        engine::ScreenInsets insets;
        bool roomBesideTheBoard = true;
    };
    const Case cases[] = {
        {{390, 844}, 1, {}},
        {{390, 844}, 2, {}},
        {{360, 780}, 1, {}},
        {{360, 780}, 2, {}},
        {{390, 844}, 1, {0, 34, 0, 47}},
        {{390, 844}, 2, {0, 34, 0, 47}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.width << "x" << c.screen.height << ", scheme "
                                          << c.scheme << ", notch " << c.insets.top);
        PlayRun t;
        t.Load([&](engine::KeyValueStore& s) { s.SetInt("Input", c.scheme); });
        t.input->SetScreenSize(c.screen);
        t.input->SetSafeArea(c.insets);
        t.Start();
        ASSERT_TRUE(t.WaitForInput());
        auto* notice = t.e.FindObjectOfType<NonInteractiveMessage>();
        auto* camera = t.e.FindObjectOfType<CameraController>();
        ASSERT_TRUE(notice && camera && camera->title);
        ASSERT_GT(notice->popupCanvasGroup->alpha, 0) << "the lesson shows";
        // Less half a pixel of rounding on each side.
        const ScreenArea banner =
            AreaOf(*notice->GetComponent<engine::RectTransform>()).Inset(0.5f);
        const ScreenArea safe{c.insets.left, c.insets.bottom,
                              float(c.screen.width) - c.insets.right,
                              float(c.screen.height) - c.insets.top};
        EXPECT_TRUE(safe.Holds(banner));
        for (const auto& edge : camera->edgesAbove) {
            if (!edge || !edge->gameObject().activeInHierarchy()) continue;
            EXPECT_FALSE(banner.Overlaps(AreaOf(*edge))) << "over " << edge->gameObject().name;
            EXPECT_TRUE(safe.Holds(AreaOf(*edge))) << edge->gameObject().name << " in the notch";
        }
        for (const auto& edge : camera->edgesBelow) {
            if (!edge || !edge->gameObject().activeInHierarchy()) continue;
            EXPECT_FALSE(banner.Overlaps(AreaOf(*edge))) << "over the four-key box";
            EXPECT_TRUE(safe.Holds(AreaOf(*edge))) << "the four-key box in the home bar";
        }
        EXPECT_FALSE(banner.Overlaps(AreaOf(*camera->title))) << "over the title";
        if (c.roomBesideTheBoard) {
            EXPECT_FALSE(banner.Overlaps(camera->boardOnScreen())) << "over the board";
        }
    }
}

}  // namespace
}  // namespace tandem
