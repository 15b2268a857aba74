#include <gtest/gtest.h>

#include <string>

#include "../engine/canvas/canvas_fixture.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/text_layout.hpp"
#include "scenes/menu_style.hpp"

namespace tandem {
namespace {

using engine::Vec2;

struct FitTextTest : engine::CanvasTest {
    engine::Canvas& canvas = MakeCanvas();

    struct Fitted {
        engine::Text& text;
        FitText& fit;
    };
    Fitted Make(Vec2 box, float largest, float smallest) {
        engine::RectTransform& rect = MakeRect("label", canvas.transform(), {}, box);
        auto& text = rect.gameObject().AddComponent<engine::Text>();
        auto& fit = rect.gameObject().AddComponent<FitText>();
        fit.text = text;
        fit.largest = largest;
        fit.smallest = smallest;
        return {text, fit};
    }

    // The size a step-by-step search picks: from `largest` down by 8% a step, the first at
    // which the laid-out text fits the box, else `smallest`.
    float StepByStep(const std::string& text, Vec2 box, float largest, float smallest,
                     bool rightToLeft) const {
        const engine::TextShaper* shaper = engine.Find<engine::TextShaper>();
        for (float size = largest; size >= smallest; size *= 0.92f) {
            engine::TextLayoutSettings s;
            s.text = text;
            s.fontSize = size;
            s.alignment = engine::TextAnchor::MiddleCenter;
            s.rightToLeft = rightToLeft;
            s.box = box;
            engine::TextLayout layout = engine::LayoutText(s, shaper);
            if (layout.height <= box.y + 0.5f && layout.width <= box.x + 0.5f) return size;
        }
        return smallest;
    }
};

TEST_F(FitTextTest, PicksTheLargestStepThatFitsAsAStepByStepSearchWould) {
    struct Case {
        const char* text;
        Vec2 box;
        float largest, smallest;
        bool rightToLeft;
    };
    // The headless shaper: every letter 0.5 of the size wide, lines 1.2 of the size high.
    const Case cases[] = {
        {"Play", {400, 120}, 60, 24, false},                          // fits at once
        {"Options", {150, 120}, 60, 24, false},                       // one word, shrunk
        {"Unbreakablewordthatneverfits", {100, 120}, 60, 24, false},  // smallest
        {"Music and sound made with our own synthesizer", {420, 140}, 44, 20, false},
        {"Four keys", {200, 60}, 42, 19, false},                   // one line, not two
        {"אחת שתיים שלוש ארבע חמש שש", {260, 200}, 60, 22, true},  // wrapped right to left
        {"x", {300, 100}, 20, 24, false},                          // no steps: smallest
        {"Exactly", {175, 100}, 50, 24, false},                    // fits at the edge
    };
    for (const Case& c : cases) {
        Fitted f = Make(c.box, c.largest, c.smallest);
        f.text.text = c.text;
        f.text.rightToLeft = c.rightToLeft;
        runner.AdvanceFrames(1);
        EXPECT_FLOAT_EQ(f.text.fontSize,
                        StepByStep(c.text, c.box, c.largest, c.smallest, c.rightToLeft))
            << c.text;
    }
}

TEST_F(FitTextTest, FitsAgainWhenTheTextOrTheBoxChanges) {
    Fitted f = Make({200, 100}, 60, 20);
    f.text.text = "A much longer translation of it";
    runner.AdvanceFrames(1);
    float shrunk = f.text.fontSize;
    EXPECT_LT(shrunk, 60);
    // A short text grows back to the largest size rather than staying where the long one was.
    f.text.text = "Go";
    runner.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(f.text.fontSize, 60);
    f.text.text = "A much longer translation of it";
    runner.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(f.text.fontSize, shrunk);
    f.text.rectTransform().sizeDelta = {400, 100};
    runner.AdvanceFrames(1);
    EXPECT_FLOAT_EQ(f.text.fontSize, StepByStep(f.text.text, {400, 100}, 60, 20, false));
    EXPECT_GT(f.text.fontSize, shrunk);
}

}  // namespace
}  // namespace tandem
