#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/text_layout.hpp"
#include "engine/canvas/text_markup.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST(TextMarkupTest, ParsesColourAndSizeRunsAndKeepsAnythingElseAsText) {
    struct Case {
        const char* source;
        std::vector<TextRun> runs;
    };
    const Color halfGreen = Color::FromBytes(0x00, 0x80, 0x00, 0x80);
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt, 1}}},
        {"07<size=50%>/12</size>", {{"07", std::nullopt, 1}, {"/12", std::nullopt, 0.5f}}},
        {"<color=#FF0000FF>03+</color><color=#0000FFFF>05</color>",
         {{"03+", kRed, 1}, {"05", kBlue, 1}}},
        {"<color=#ff0000>six digits, any case</color>", {{"six digits, any case", kRed, 1}}},
        {"<COLOR=#00800080>x</Color>", {{"x", halfGreen, 1}}},
        {"<color=#FF0000FF>a<size=150%>b</size>c</color>",
         {{"a", kRed, 1}, {"b", kRed, 1.5f}, {"c", kRed, 1}}},
        // Size is relative to the font size, not to an outer size.
        {"<size=50%><size=200%>x</size></size>", {{"x", std::nullopt, 2}}},
        {"<color=#FF0000FF>left open", {{"left open", kRed, 1}}},
        {"<color=#FF0000FF></color>", {}},
        // Not understood: shown as written.
        {"<b>bold</b>", {{"<b>bold</b>", std::nullopt, 1}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", std::nullopt, 1}}},
        {"<color=#FF00>x", {{"<color=#FF00>x", std::nullopt, 1}}},
        {"<color=#GG0000FF>x", {{"<color=#GG0000FF>x", std::nullopt, 1}}},
        {"<size=50>x", {{"<size=50>x", std::nullopt, 1}}},
        {"<size=-5%>x", {{"<size=-5%>x", std::nullopt, 1}}},
        {"a</color>b", {{"a</color>b", std::nullopt, 1}}},
        {"1 < 2 > 0 <", {{"1 < 2 > 0 <", std::nullopt, 1}}},
        {"<size=50%>a</size></size>", {{"a", std::nullopt, 0.5f}, {"</size>", std::nullopt, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ParseTextMarkup(c.source), c.runs);
    }
}

using TextTest = CanvasTest;

// A text element of `size` at the canvas centre, font size 10 (headless glyphs: 5 wide, lines
// 12 high, baseline 8 below the line top).
Text& MakeText(CanvasTest& t, Canvas& canvas, const std::string& s, Vec2 size) {
    RectTransform& r = t.MakeRect("text", canvas.transform(), {}, size);
    Text& text = r.gameObject().AddComponent<Text>();
    text.fontSize = 10;
    text.text = s;
    return text;
}

TEST_F(TextTest, LayoutPlacesRunsByAlignmentAndDirection) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(*this, canvas, "ab<size=200%>cd</size>", {100, 60});
    struct Case {
        TextAnchor alignment;
        bool rightToLeft;
        std::vector<std::pair<std::string, float>> runsLeftToRight;  // text, x
        float top;
    };
    // "ab" is 10 wide, "cd" at double size 20 wide: a line of 30, 24 high (the larger run).
    const Case cases[] = {
        {TextAnchor::UpperLeft, false, {{"ab", 0}, {"cd", 10}}, 0},
        {TextAnchor::MiddleCenter, false, {{"ab", 35}, {"cd", 45}}, 18},
        {TextAnchor::LowerRight, false, {{"ab", 70}, {"cd", 80}}, 36},
        // Right to left: the first run is the rightmost.
        {TextAnchor::UpperRight, true, {{"cd", 70}, {"ab", 90}}, 0},
        {TextAnchor::UpperLeft, true, {{"cd", 0}, {"ab", 20}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment) * 10 + c.rightToLeft);
        text.alignment = c.alignment;
        text.rightToLeft = c.rightToLeft;
        const TextLayout& layout = text.layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        const TextLayoutLine& line = layout.lines[0];
        EXPECT_FLOAT_EQ(line.width, 30);
        EXPECT_FLOAT_EQ(line.height, 24);
        EXPECT_FLOAT_EQ(line.top, c.top);
        EXPECT_FLOAT_EQ(line.baseline, c.top + 16);
        std::vector<std::pair<std::string, float>> got;
        for (const auto& r : line.runs) got.push_back({r.text, r.x});
        EXPECT_EQ(got, c.runsLeftToRight);
    }
}

TEST_F(TextTest, LongTextWrapsAtSpacesAndLineBreaksStartNewLines) {
    Canvas& canvas = MakeCanvas();
    // 12 glyphs (60 units) fit on a line of the 60-wide box.
    Text& text = MakeText(*this, canvas, "one two three four\nfive", {60, 100});
    auto lines = [&] {
        std::vector<std::string> out;
        for (const auto& line : text.layout().lines) {
            std::string s;
            for (const auto& r : line.runs) s += r.text;
            out.push_back(s);
        }
        return out;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"one two", "three four", "five"}));

    // Style changes inside a word never break it; a word wider than the box keeps its own line.
    text.text = "a <color=#FF0000FF>wide</color>wordthatoverflows b";
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "widewordthatoverflows", "b"}));

    // A word's trailing space may hang past the edge: "abcde" ends exactly at it.
    text.text = "abcdef abcde xy";
    EXPECT_EQ(lines(), (std::vector<std::string>{"abcdef abcde", "xy"}));

    text.wrap = false;
    text.text = "one two three four";
    EXPECT_EQ(lines(), (std::vector<std::string>{"one two three four"}));

    text.lineSpacing = 1.5f;
    text.text = "a\n\nb";
    EXPECT_EQ(lines(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FLOAT_EQ(text.layout().height, 3 * 18) << "an empty line keeps the font's height";
}

TEST_F(TextTest, PreferredSizeIsTheUnwrappedText) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(*this, canvas, "07<size=50%>/12</size>", {10, 10});
    // "07" is 10 wide, "/12" at half size 7.5 wide; one line as high as the full-size run.
    EXPECT_EQ(text.preferredSize(), (Vec2{17.5f, 12}));
    text.text = "ab\nabcd";
    EXPECT_EQ(text.preferredSize(), (Vec2{20, 24}));
}

TEST(TextWithoutShaperTest, WarnsOnceAndMeasuresEmpty) {
    LogCapture capture;
    Engine engine;
    SceneObject& o = engine.CreateObject("canvas");
    o.AddComponent<Canvas>();
    Text& text = engine.CreateObject("t", &o.transform()).AddComponent<Text>();
    text.text = "hello";
    EXPECT_EQ(text.preferredSize().x, 0);
    text.text = "again";
    EXPECT_EQ(text.layout().width, 0);
    EXPECT_EQ(
        capture.Texts(LogLevel::Warning),
        (std::vector<std::string>{"no text shaper is installed: every text measures as empty"}));
}

// Pictures of runs are rasterised at whole pixel sizes, so they come out a little wider or
// narrower than measured. A lone run keeps its reading end; runs sharing a line are laid edge
// to edge, so a space at the end of a right-to-left run (drawn at its left) never disappears
// under the Latin word beside it.
TEST(PlaceRunPicturesTest, KeepsTheReadingEndOfALoneRunAndLaysSharedLinesEdgeToEdge) {
    auto line = [](std::vector<TextLayoutRun> runs) {
        TextLayoutLine l;
        l.runs = std::move(runs);
        return l;
    };
    auto run = [](float x, float width, bool rightToLeft) {
        TextLayoutRun r;
        r.x = x, r.width = width, r.rightToLeft = rightToLeft;
        return r;
    };
    struct Case {
        const char* what;
        TextLayoutLine line;
        std::vector<float> pictures;
        bool rightToLeft;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {"left-to-right run, wider picture", line({run(10, 50, false)}), {54}, false, {10}},
        {"right-to-left run, wider picture", line({run(10, 50, true)}), {54}, true, {6}},
        {"right-to-left run, narrower picture", line({run(10, 50, true)}), {47}, true, {13}},
        {"Latin word then Arabic with its space, both wider",
         line({run(20, 60, false), run(80, 100, true)}),
         {63, 104},
         true,
         {13, 76}},
        {"left-to-right paragraph keeps its left end",
         line({run(20, 60, false), run(80, 100, true)}),
         {63, 104},
         false,
         {20, 83}},
        {"a run without a picture keeps its measured width",
         line({run(0, 10, false), run(10, 20, false), run(30, 10, false)}),
         {12, -1, 11},
         false,
         {0, 12, 32}},
        {"no runs", line({}), {}, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceRunPictures(c.line, c.pictures, c.rightToLeft), c.xs) << c.what;
}

}  // namespace
}  // namespace engine
