/*
 * Checks how a language joins words with numbers, compares and hashes, changes the font and
 * direction of texts, and picks a translation. The languages, fonts and text components are
 * created inside a real engine held by the fixture, and the tests then set their fields directly.
 * What ties the parts together is the language code: equality, hashing and the lookup of
 * translations all depend on it, and not on the name of the asset.
 */
#include "localization/language.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "backend/headless/headless_runner.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "localization/localized_text_object.hpp"

// The canvas library calls this instantiation without seeing its definition; an optimised build
// of this test may inline every use of it away, so it is emitted here explicitly.
template engine::RectTransform& engine::SceneObject::AddComponent<engine::RectTransform>();

namespace tandem {
namespace {

// GoogleTest builds a new fixture for each test, so asset names such as "English" can be used
// again without meeting those of an earlier test.
struct LanguageTest : ::testing::Test {
    engine::Engine engine;

    // The asset name and the code are separate arguments so that a test can create two assets with
    // one code.
    Language& Make(const std::string& asset, const std::string& abr, bool rtl = false) {
        Language& l = engine.assets().Create<Language>(asset);
        l.languageCode = abr;
        l.rightToLeft = rtl;
        return l;
    }
    // Returns the text component, not the object that carries it; the engine member keeps the
    // object for the length of the test.
    engine::Text& MakeText(const std::string& name) {
        engine::SceneObject& object = engine.CreateObject(name);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Text>();
    }
};

// Left to right gives word then number, right to left gives number then word: 3 becomes "W3" or
// "3W".
TEST_F(LanguageTest, WorldAndLevelJoinWordAndNumberInReadingOrder) {
    Language& ltr = Make("English", "en");
    ltr.worldWord = "W";
    // The space is part of the word. It trails here and leads in the Arabic word below, so in both
    // cases it ends up between word and number.
    ltr.levelWord = "Level ";
    Language& rtl = Make("Arabic", "ar", true);
    rtl.worldWord = "W";
    rtl.levelWord = " مرحلة";

    EXPECT_EQ(ltr.GetWorld(3), "W3");
    EXPECT_EQ(rtl.GetWorld(3), "3W");
    EXPECT_EQ(ltr.GetLevel(12), "Level 12") << "no separator is added beyond the word's own";
    EXPECT_EQ(rtl.GetLevel(12), "12 مرحلة");
}

TEST_F(LanguageTest, EqualityAndHashFollowTheAbbreviationOnly) {
    Language& a = Make("English", "en");
    Language& b = Make("EnglishCopy", "en");
    Language& upper = Make("EnglishUpper", "EN");

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals("en"));
    EXPECT_FALSE(a == upper) << "comparison is case-sensitive";
    EXPECT_FALSE(a.Equals("EN"));
    // Equal languages must have equal hashes, or hashed containers would treat them as different
    // keys.
    EXPECT_EQ(a.Hash(), b.Hash());

    // The hash is the string hash of the abbreviation shifted by a fixed constant, wrapping.
    auto expected = static_cast<int32_t>(static_cast<uint32_t>(std::hash<std::string>{}("en")) +
                                         static_cast<uint32_t>(int64_t{-1254470184}));
    // The sum is formed in unsigned 32-bit numbers, where overflow is defined to wrap, and only
    // then turned into a signed value. The negative constant becomes 3040497112 on the way, and a
    // wider string hash keeps just its low 32 bits.
    EXPECT_EQ(a.Hash(), expected);

    std::unordered_set<Language, std::hash<Language>> set;
    // The standard hash object has to follow the same rule as equality, since unordered containers
    // use it by default.
    EXPECT_EQ(std::hash<Language>{}(a), std::hash<Language>{}(b));
}

TEST_F(LanguageTest, ChangeFontsSetsFontAndDirectionAndResetsItForLeftToRight) {
    engine::Font& arabicFont = engine.assets().Create<engine::Font>("NotoArabic");
    engine::Font& latinFont = engine.assets().Create<engine::Font>("DejaVu");
    Language& arabic = Make("Arabic", "ar", true);
    arabic.fontAsset = arabicFont;
    Language& english = Make("English", "en");
    english.fontAsset = latinFont;
    engine::Text& title = MakeText("title");
    engine::Text& body = MakeText("body");

    // The null entry in the middle must be skipped without ending the loop, which is why the text
    // after it is checked as well.
    arabic.ChangeFonts({&title, nullptr, &body});
    EXPECT_EQ(title.font, &arabicFont);
    EXPECT_TRUE(title.rightToLeft);
    EXPECT_TRUE(body.rightToLeft);

    // The same texts are used again, so the direction left by Arabic has to be actively turned
    // off.
    english.ChangeFonts({&title, &body});
    EXPECT_EQ(body.font, &latinFont);
    EXPECT_FALSE(title.rightToLeft);
    EXPECT_FALSE(body.rightToLeft);
}

TEST_F(LanguageTest, ChangeFontsWithoutFontAssetKeepsTheFontButSetsTheDirection) {
    engine::Font& arabicFont = engine.assets().Create<engine::Font>("NotoArabic");
    Language& arabic = Make("Arabic", "ar", true);
    arabic.fontAsset = arabicFont;
    Language& fontless = Make("Fontless", "xx");
    engine::Text& text = MakeText("text");
    // Gives the text a font and a right-to-left direction first, so that the calls below have
    // something to keep or to change.
    arabic.ChangeFonts({&text});

    // The tag argument selects the form that touches only the font. With no font to set, this call
    // changes nothing.
    fontless.ChangeFonts({&text}, Language::FontOnly{});
    EXPECT_EQ(text.font, &arabicFont);
    EXPECT_TRUE(text.rightToLeft) << "the plain form leaves the direction alone";
    fontless.ChangeFonts({&text});
    EXPECT_EQ(text.font, &arabicFont);
    EXPECT_FALSE(text.rightToLeft) << "a left-to-right language without a font still turns "
                                      "right-to-left text back";
}

TEST_F(LanguageTest, PlainChangeFontsKeepsTheDirection) {
    engine::Font& latinFont = engine.assets().Create<engine::Font>("DejaVu");
    Language& english = Make("English", "en");
    english.fontAsset = latinFont;
    engine::Text& text = MakeText("text");
    // Set by hand to the opposite of what English would choose, so an unwanted change of direction
    // would be seen.
    text.rightToLeft = true;
    std::vector<engine::Text*> texts{&text};

    english.ChangeFonts(texts, Language::FontOnly{});
    EXPECT_EQ(text.font, &latinFont);
    EXPECT_TRUE(text.rightToLeft);
}

TEST_F(LanguageTest, CorrespondingTextMatchesByAbbreviationInListOrder) {
    Language& english = Make("English", "en");
    Language& englishTwin = Make("EnglishTwin", "en");
    Language& arabic = Make("Arabic", "ar", true);
    Language& hebrew = Make("Hebrew", "he", true);

    LocalizedTextObject& empty = engine.assets().Create<LocalizedTextObject>("Empty");
    empty.fallbackText = "fallback";
    LocalizedTextObject& title = engine.assets().Create<LocalizedTextObject>("Title");
    title.fallbackText = "fallback";
    // The two "en" entries differ only in their text, which reveals which one is picked. The empty
    // Arabic text separates "translated as nothing" from "not translated".
    title.translations = {{english, "first"}, {englishTwin, "second"}, {arabic, ""}};

    struct Case {
        const LocalizedTextObject* object;
        std::string abr;
        std::string expected;
        const char* why;
    };
    const Case cases[] = {
        {&empty, "en", "fallback", "an empty list always gives the fallback"},
        {&empty, "ar", "fallback", "an empty list always gives the fallback"},
        {&title, "en", "first", "the first of two entries with one abbreviation wins"},
        {&title, "ar", "", "an empty translation is returned, not the fallback"},
        {&title, "he", "fallback", "no entry for the language"},
        {&title, "EN", "fallback", "abbreviations compare case-sensitively"},
    };
    // The lookup takes the code as a string, so a code without any entry, such as "he", can be
    // asked for and gets the fallback.
    for (const Case& c : cases)
        EXPECT_EQ(c.object->GetCorrespondingText(c.abr), c.expected) << c.why;
    (void)hebrew;
}

}  // namespace
}  // namespace tandem
