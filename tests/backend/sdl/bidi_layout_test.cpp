#include <gtest/gtest.h>

#include "backend/sdl/sdl_text_shaper.hpp"
#include "engine/canvas/font.hpp"
#include "engine/canvas/text_layout.hpp"

namespace engine {
namespace {

struct Piece {
    std::string text;
    bool rightToLeft;
    bool operator==(const Piece&) const = default;
    friend void PrintTo(const Piece& p, std::ostream* os) {
        *os << "\"" << p.text << "\"" << (p.rightToLeft ? " rtl" : " ltr");
    }
};

std::vector<Piece> VisualRuns(const SdlTextShaper& shaper, const std::string& text, bool rtl) {
    TextLayoutSettings s;
    s.text = text;
    s.rightToLeft = rtl;
    s.box = {4000, 200};
    s.wrap = false;
    TextLayout layout = LayoutText(s, &shaper);
    std::vector<Piece> out;
    for (const TextLayoutRun& r : layout.lines.at(0).runs) out.push_back({r.text, r.rightToLeft});
    return out;
}

// Numbers, dates and Latin names inside right-to-left text keep their own reading order, and
// the pieces sit where the bidirectional rules put them (left to right in the list).
TEST(BidiLayout, NumbersAndLatinInsideRightToLeftTextReadInTheirOwnOrder) {
    SdlTextShaper shaper;
    struct Case {
        const char* text;
        bool rtl;
        std::vector<Piece> expected;
    };
    const Case cases[] = {
        {"خطوة 07/12", true, {{"07/12", false}, {"خطوة ", true}}},
        {"المستوى 3 من 20",
         true,
         {{"20", false}, {" من ", true}, {"3", false}, {"المستوى ", true}}},
        {"עולם 2026-12-24", true, {{"2026-12-24", false}, {"עולם ", true}}},
        {"לחץ על Tandem כאן", true, {{" כאן", true}, {"Tandem", false}, {"לחץ על ", true}}},
        {"12/20", true, {{"12/20", false}}},
        {"Level 12", false, {{"Level 12", false}}},
        // A number after a right-to-left word belongs to that word's run (Unicode rules W7, N1).
        {"World שלום 3", false, {{"World ", false}, {"3", false}, {"שלום ", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VisualRuns(shaper, c.text, c.rtl), c.expected);
    }
}

TEST(BidiLayout, StyledRunsOfANumberStayTogetherInRightToLeftText) {
    SdlTextShaper shaper;
    // A step counter with its optimum at half size: the two parts keep reading 07 then /12.
    TextLayoutSettings s;
    s.text = "07<size=50%>/12</size>";
    s.rightToLeft = true;
    s.box = {4000, 200};
    TextLayout layout = LayoutText(s, &shaper);
    const auto& runs = layout.lines.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "07");
    EXPECT_EQ(runs[1].text, "/12");
    EXPECT_LT(runs[0].x, runs[1].x);
    EXPECT_FALSE(runs[0].rightToLeft);
}

}  // namespace
}  // namespace engine
