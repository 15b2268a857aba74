#include "backend/shared/ttf_fonts.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/canvas/font.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

constexpr const char* kArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
constexpr const char* kHebrew = "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf";

Font FontAt(const char* path) {
    Font f;
    f.path = path;
    return f;
}

// The columns that hold any ink.
std::pair<int, int> InkColumns(const TextImage& image) {
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[(size_t(y) * image.width + x) * 4 + 3] > 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Share of pixels whose coverage differs by more than a little.
double Difference(const TextImage& a, const TextImage& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    size_t differ = 0;
    for (size_t i = 3; i < a.rgba.size(); i += 4) differ += std::abs(a.rgba[i] - b.rgba[i]) > 32;
    return double(differ) / (a.rgba.size() / 4);
}

TEST(TtfFonts, ScriptOfTheFirstLetterOfAKnownScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hello", "Latn"},  {"123 Über", "Latn"}, {"مرحبا", "Arab"},    {"12 שלום", "Hebr"},
        {"Привет", "Cyrl"}, {"Γειά", "Grek"},     {"สวัสดี", "Thai"},     {"日本", "Hani"},
        {"", "Latn"},       {"42 !?", "Latn"},    {"\xff\xfe", "Latn"},
    };
    for (auto [text, script] : cases) EXPECT_STREQ(DetectScript(text), script) << text;
}

TEST(TtfFonts, RightToLeftPutsTheFirstLetterOnTheRight) {
    TtfFonts fonts;
    ASSERT_TRUE(fonts.ready());
    Font hebrew = FontAt(kHebrew);
    // Alef then bet, shaped right to left, looks like bet then alef shaped left to right.
    TextImage rtl = fonts.Render("אב", &hebrew, 48, true);
    TextImage reversed = fonts.Render("בא", &hebrew, 48, false);
    TextImage ltr = fonts.Render("אב", &hebrew, 48, false);
    ASSERT_GT(rtl.width, 0);
    EXPECT_LT(Difference(rtl, reversed), 0.01);
    EXPECT_GT(Difference(rtl, ltr), 0.05);
}

TEST(TtfFonts, ArabicLettersAreJoined) {
    TtfFonts fonts;
    Font arabic = FontAt(kArabic);
    // Three behs joined (initial, medial, final forms) are much narrower than three alone.
    float joined = fonts.MeasureText("ببب", &arabic, 48, true).width;
    float alone = fonts.MeasureText("ب", &arabic, 48, true).width;
    EXPECT_GT(joined, 0);
    EXPECT_LT(joined, 2.5f * alone);
    // And the drawn word is one stroke: its ink is as wide as its measure says, no gaps of
    // separate letters.
    TextImage image = fonts.Render("ببب", &arabic, 48, true);
    auto [first, last] = InkColumns(image);
    EXPECT_GE(last - first + 1, int(joined * 0.8f));
}

TEST(TtfFonts, MeasuresScaleWithTheSizeAndDrawingMatchesThem) {
    TtfFonts fonts;
    auto small = fonts.MeasureText("Tandem showcase", nullptr, 20, false);
    auto large = fonts.MeasureText("Tandem showcase", nullptr, 40, false);
    EXPECT_NEAR(large.width, 2 * small.width, 0.04f * large.width);
    EXPECT_NEAR(large.height, 2 * small.height, 2);
    EXPECT_GT(large.ascent, 0);
    EXPECT_LT(large.ascent, large.height);
    // Fractional sizes are scaled from the nearest whole one.
    auto between = fonts.MeasureText("Tandem showcase", nullptr, 20.4f, false);
    EXPECT_NEAR(between.width, small.width * 1.02f, 0.5f);
    TextImage image = fonts.Render("Tandem showcase", nullptr, 40, false);
    EXPECT_NEAR(image.width, large.width, 2);
    EXPECT_EQ(image.height, int(large.height));
    // Empty text has no width but a line height.
    auto empty = fonts.MeasureText("", nullptr, 40, false);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, large.height);
    EXPECT_EQ(fonts.Render("", nullptr, 40, false).width, 0);
}

TEST(TtfFonts, AFontThatCannotBeOpenedIsReportedOnceAndTheDefaultStandsIn) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ttf_fonts_test_" + std::to_string(getpid()));
    fs::create_directories(dir / "folder.ttf");
    std::ofstream(dir / "empty.ttf").flush();
    std::ofstream(dir / "text.ttf") << "not a font at all";
    for (std::string path : {std::string("/no/such/font.ttf"), (dir / "folder.ttf").string(),
                             (dir / "empty.ttf").string(), (dir / "text.ttf").string()}) {
        LogCapture log;
        TtfFonts fonts;
        Font bad = FontAt(path.c_str());
        float width = fonts.MeasureText("Hello", &bad, 30, false).width;
        EXPECT_FLOAT_EQ(width, fonts.MeasureText("Hello", nullptr, 30, false).width) << path;
        fonts.MeasureText("Hello again", &bad, 31, false);
        EXPECT_GT(fonts.Render("Hello", &bad, 30, false).width, 0) << path;
        auto warnings = log.Texts(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << path;
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
        EXPECT_EQ(fonts.openFaces(), 1u) << "only the default face: " << path;
    }
    fs::remove_all(dir);
}

TEST(TtfFonts, OneFacePerFileResizedMeasuresAndDrawsLikeAFreshlyOpenedOne) {
    // One face per file serves every size: going back and forth between sizes must give what a
    // face opened at that size gives (no stale metrics, glyphs or shaping scale).
    constexpr const char* kLatin = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    Font latin = FontAt(kLatin), hebrew = FontAt(kHebrew), arabic = FontAt(kArabic);
    struct Case {
        const char* text;
        const Font* font;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"Wavy AVA fi", &latin, false},
        {"Tandem showcase", nullptr, false},
        {"צוות Tandem: שלום", &hebrew, true},
        {"العربية 12", &arabic, true},
    };
    TtfFonts shared;
    for (float size : {40.0f, 17.0f, 96.0f, 40.0f, 55.2f, 17.0f, 190.0f, 40.0f}) {
        for (const Case& c : cases) {
            TtfFonts fresh;
            auto a = shared.MeasureText(c.text, c.font, size, c.rightToLeft);
            auto b = fresh.MeasureText(c.text, c.font, size, c.rightToLeft);
            EXPECT_EQ(a.width, b.width) << c.text << " at " << size;
            EXPECT_EQ(a.height, b.height) << c.text << " at " << size;
            EXPECT_EQ(a.ascent, b.ascent) << c.text << " at " << size;
            TextImage drawn = shared.Render(c.text, c.font, int(size), c.rightToLeft);
            TextImage again = fresh.Render(c.text, c.font, int(size), c.rightToLeft);
            EXPECT_EQ(drawn.width, again.width) << c.text << " at " << size;
            EXPECT_EQ(drawn.ascent, again.ascent) << c.text << " at " << size;
            EXPECT_TRUE(drawn.rgba == again.rgba) << c.text << " at " << size;
        }
    }
    // The three language files and the default face (a text of its own, and the Latin letters
    // inside Hebrew), whatever the sizes.
    EXPECT_EQ(shared.openFaces(), 4u);
}

TEST(TtfFonts, TheDefaultFaceIsOpenedOnlyWhenALetterNeedsIt) {
    TtfFonts fonts;
    Font hebrew = FontAt(kHebrew);
    fonts.MeasureText("שלום עולם", &hebrew, 40, true);
    fonts.Render("שלום", &hebrew, 40, true);
    EXPECT_EQ(fonts.openFaces(), 1u);
    fonts.MeasureText("שלום Tandem", &hebrew, 40, true);
    EXPECT_EQ(fonts.openFaces(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TtfFonts, LettersTheLanguagesFontLacksComeFromTheDefaultFont) {
    TtfFonts fonts;
    Font hebrew;
    hebrew.path = "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf";
    // Latin words and a colon inside Hebrew text: drawn, not left as empty boxes.
    float latin = fonts.MeasureText("Tandem", &hebrew, 40, false).width;
    EXPECT_NEAR(latin, fonts.MeasureText("Tandem", nullptr, 40, false).width, 1.0f);
    TextImage mixed = fonts.Render("צוות Tandem: שלום", &hebrew, 40, true);
    TextImage alone = fonts.Render("צוות  שלום", &hebrew, 40, true);
    EXPECT_GT(mixed.width, alone.width + latin * 0.8f);
    EXPECT_EQ(mixed.height, fonts.Render("צוות", &hebrew, 40, true).height);
}

}  // namespace
}  // namespace engine
