/*
 * Checks how language files become language assets. ReadLanguageFile and ParseLanguageFile judge
 * one file and return either a result or an error that starts with the file's name. LoadLanguages
 * reads languages.json, follows the order given there, and registers the languages and their list
 * only if every file is good. Faults in the files are errors that stop the load, while a font or
 * icon that cannot be found costs only a warning. Apart from the test of the shipped languages,
 * each test writes its files into a folder of its own.
 */
#include "content/language_loader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/canvas/font.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kShipped = std::string(TANDEM_SOURCE_DIR) + "/content/languages";

// A complete, valid language object; tests break one field at a time.
json ValidLanguage(const std::string& abr) {
    // The string fields come from the loader's own table, so a field added there is covered here
    // without further change. The fixed values are set after the loop so that they replace any
    // filler text. An empty fontAsset is allowed and means no font, and languageIcon is left out
    // because it is optional.
    json doc = json::object();
    for (const LanguageStringField& field : LanguageStringFields())
        doc[field.name] = std::string(field.name) + " text";
    doc["languageABR"] = abr;
    doc["systemLanguage"] = abr;
    doc["rightToLeft"] = false;
    doc["fontAsset"] = "";
    return doc;
}

struct LanguageLoaderTest : ::testing::Test {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders. The fixture is built while its test is current, so the name is available here.
    fs::path dir = fs::temp_directory_path() /
                   ("tandem_languages_" + std::to_string(getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Assets assets;

    void SetUp() override {
        // Clears what a stopped run may have left under the same name, so that each test starts
        // with an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. Writing to an existing name replaces the old
        // content.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    std::string Write(const std::string& name, const json& doc) { return Write(name, doc.dump()); }
    // Needed for string literals: they convert equally well to std::string and to json, so without
    // this overload such a call would be ambiguous.
    std::string Write(const std::string& name, const char* text) {
        return Write(name, std::string(text));
    }
};

TEST_F(LanguageLoaderTest, ShippedLanguagesLoadWithEveryFieldFilled) {
    LanguagesLoad load = LoadLanguages(assets, kShipped);
    ASSERT_NE(load.list, nullptr) << load.error;
    ASSERT_GE(load.list->items.size(), 2u);
    EXPECT_EQ(load.list->items.front()->languageCode, "en") << "English is the default language";

    bool anyRightToLeft = false;
    for (const auto& item : load.list->items) {
        const Language& language = *item;
        // Each entry of the table pairs a field's name in the file with a pointer to the member it
        // fills, so the check reaches every string without naming it.
        for (const LanguageStringField& field : LanguageStringFields())
            EXPECT_FALSE((language.*field.member).empty()) << language.name() << " " << field.name;
        // Depends on the machine running the test: the fonts named by the shipped files must be
        // installed there.
        ASSERT_TRUE(language.fontAsset) << language.name() << " has a font on this system";
        EXPECT_TRUE(fs::exists(language.fontAsset->path));
        anyRightToLeft |= language.rightToLeft;
    }
    EXPECT_TRUE(anyRightToLeft) << "at least one right-to-left language is shipped";

    const Language* arabic = assets.Find<Language>("ar");
    ASSERT_NE(arabic, nullptr);
    EXPECT_TRUE(arabic->rightToLeft);
    EXPECT_EQ(arabic->fontAsset->path, "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf");
}

TEST_F(LanguageLoaderTest, EveryMissingFieldIsNamedWithTheFile) {
    // These two are not strings and so are missing from the table, yet they are required all the
    // same.
    std::vector<std::string> fields{"rightToLeft", "fontAsset"};
    for (const LanguageStringField& field : LanguageStringFields()) fields.push_back(field.name);
    for (const std::string& field : fields) {
        // Starts again from a complete file each time, so exactly one field is missing.
        json doc = ValidLanguage("en");
        doc.erase(field);
        std::string path = Write("en.json", doc);
        EXPECT_EQ(ReadLanguageFile(path).error, path + ": field \"" + field + "\" is missing");
    }
}

TEST_F(LanguageLoaderTest, MalformedFilesGiveClearErrors) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // Changes or adds one value in a file that is otherwise valid, so the error can come only from
    // that value.
    auto with = [](const char* key, json value) {
        json doc = ValidLanguage("en");
        doc[key] = std::move(value);
        return doc.dump();
    };
    // Columns count from 1: the first text is 21 characters long, so its end is met at column 22.
    // The last case adds "playbutton" beside the correct "playButton"; field names are compared
    // with case, and an unknown one is refused rather than ignored, which brings spelling slips to
    // light.
    const Case cases[] = {
        {"{\"languageABR\": \"en\",",
         "is not valid JSON at line 1, column 22: unexpected end of input; expected string "
         "literal"},
        {"[1, 2]", "must hold one JSON object"},
        {with("playButton", 3), "field \"playButton\" must be a string"},
        {with("rightToLeft", "yes"), "field \"rightToLeft\" must be true or false"},
        {with("fontAsset", nullptr), "field \"fontAsset\" must be a string (a font file, or \"\")"},
        {with("languageABR", ""), "field \"languageABR\" must not be empty"},
        {with("playbutton", "Play"), "unknown field \"playbutton\""},
    };
    for (const Case& c : cases) {
        std::string path = Write("en.json", c.text);
        LanguageFileLoad load = ReadLanguageFile(path);
        EXPECT_FALSE(load.ok);
        EXPECT_EQ(load.error, path + ": " + c.problem);
    }
    EXPECT_EQ(ReadLanguageFile((dir / "absent.json").string()).error,
              (dir / "absent.json").string() + ": cannot be read (No such file or directory)");
}

TEST_F(LanguageLoaderTest, ListOrderAndSharedFonts) {
    // The content is no font at all, and loading still succeeds, so a font file is not decoded at
    // this stage.
    std::string fontFile = Write("face.ttf", "not really a font, but a file");
    json english = ValidLanguage("en");
    english["fontAsset"] = "face.ttf";  // relative to the language folder
    json hebrew = ValidLanguage("he");
    hebrew["rightToLeft"] = true;
    // The same file as for English, but given by its full path. Both spellings must lead to one
    // shared font.
    hebrew["fontAsset"] = fontFile;
    Write("en.json", english);
    Write("he.json", hebrew);
    // Hebrew comes first on purpose: neither alphabetical order nor the order in which the files
    // were written would give this result.
    Write("languages.json", R"(["he.json", "en.json"])");

    LanguagesLoad load = LoadLanguages(assets, dir.string(), "Langs");
    ASSERT_NE(load.list, nullptr) << load.error;
    // The third argument is the name under which the list itself is registered.
    EXPECT_EQ(load.list, assets.Find<LanguageList>("Langs"));
    ASSERT_EQ(load.list->items.size(), 2u);
    EXPECT_EQ(load.list->items[0]->name(), "he");
    EXPECT_TRUE(load.list->items[0]->rightToLeft);
    EXPECT_EQ(load.list->items[1]->name(), "en");
    EXPECT_EQ(load.list->items[0]->fontAsset, load.list->items[1]->fontAsset.get());
    EXPECT_EQ(assets.All<engine::Font>().size(), 1u);
}

TEST_F(LanguageLoaderTest, AMissingFontFileWarnsAndLeavesTheLanguageWithoutFont) {
    json english = ValidLanguage("en");
    english["fontAsset"] = "/nonexistent/font.ttf";
    std::string path = Write("en.json", english);
    Write("languages.json", R"(["en.json"])");

    engine::LogCapture log;
    LanguagesLoad load = LoadLanguages(assets, dir.string());
    // The load goes through in spite of the missing font; the warning below is its only trace
    // besides the empty reference.
    ASSERT_NE(load.list, nullptr) << load.error;
    EXPECT_FALSE(load.list->items[0]->fontAsset);
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{path + ": field \"fontAsset\": no font file at "
                                        "/nonexistent/font.ttf; the language's texts keep their "
                                        "current font"});
}

TEST_F(LanguageLoaderTest, ABadListOrFileRegistersNothing) {
    Write("en.json", ValidLanguage("en"));
    // A second file with the same language code, which is legal on its own and clashes only when
    // both are listed.
    Write("en2.json", ValidLanguage("en"));
    Write("broken.json", "{");
    struct Case {
        const char* list;
        std::string error;
    };
    const std::string listPath = (dir / "languages.json").string();
    // Entries count from 0, so "entry 1" is the second. In the last four cases the first file is
    // good and the fault comes after it, which shows whether the loader registers a language
    // before it has checked the rest.
    const Case cases[] = {
        {"{}", listPath + ": must be a non-empty list of language file names"},
        {"[]", listPath + ": must be a non-empty list of language file names"},
        {"[\"en.json\", 4]", listPath + ": entry 1 must be a file name"},
        {"[\"en.json\", \"en.json\"]", listPath + ": entry 1: \"en.json\" is listed twice"},
        {"[\"en.json\", \"broken.json\"]",
         (dir / "broken.json").string() + ": is not valid JSON at line 1, column 2: unexpected "
                                          "end of input; expected string literal"},
        {"[\"en.json\", \"missing.json\"]",
         (dir / "missing.json").string() + ": cannot be read (No such file or directory)"},
        {"[\"en.json\", \"en2.json\"]", (dir / "en2.json").string() +
                                            ": field \"languageABR\": \"en\" is used by another "
                                            "language file"},
    };
    for (const Case& c : cases) {
        Write("languages.json", c.list);
        LanguagesLoad load = LoadLanguages(assets, dir.string());
        EXPECT_EQ(load.list, nullptr);
        EXPECT_EQ(load.error, c.error);
        // The asset store is shared by all the cases, so a language left behind by one would also
        // show up in those that follow.
        EXPECT_EQ(assets.size(), 0u) << "nothing is registered from a bad set of files";
    }
    fs::remove(dir / "languages.json");
    EXPECT_EQ(LoadLanguages(assets, dir.string()).error,
              listPath + ": cannot be read (No such file or directory)");
}

TEST_F(LanguageLoaderTest, ANameClashWithAnExistingAssetIsAnError) {
    // A font, not a language: names are unique across all kinds of asset, so even an asset of
    // another type blocks the code "en".
    assets.Create<engine::Font>("en");
    Write("en.json", ValidLanguage("en"));
    Write("languages.json", R"(["en.json"])");
    LanguagesLoad load = LoadLanguages(assets, dir.string());
    EXPECT_EQ(load.list, nullptr);
    EXPECT_EQ(load.error, (dir / "en.json").string() + ": an asset named \"en\" already exists");
}

}  // namespace
}  // namespace tandem

namespace tandem {
namespace {

TEST_F(LanguageLoaderTest, TheIconIsReadFromTheLanguageFileAndABadOneOnlyWarns) {
    fs::create_directories(dir / "icons");
    // A real image is copied because the icon, unlike a font, is decoded during loading, as the
    // check for pixels below shows.
    fs::copy_file(std::string(TANDEM_SOURCE_DIR) + "/content/images/restart.png",
                  dir / "icons" / "en.png");
    json english = ValidLanguage("en");
    english["languageIcon"] = "icons/en.png";  // relative to the language folder
    json hebrew = ValidLanguage("he");
    hebrew["languageIcon"] = "icons/missing.png";
    json arabic = ValidLanguage("ar");  // no icon at all
    Write("en.json", english);
    std::string hebrewPath = Write("he.json", hebrew);
    Write("ar.json", arabic);
    Write("languages.json", R"(["en.json", "he.json", "ar.json"])");

    engine::LogCapture log;
    LanguagesLoad load = LoadLanguages(assets, dir.string());
    ASSERT_NE(load.list, nullptr) << load.error;
    ASSERT_TRUE(load.list->items[0]->languageIcon);
    EXPECT_TRUE(load.list->items[0]->languageIcon->hasPixels());
    EXPECT_FALSE(load.list->items[1]->languageIcon);
    EXPECT_FALSE(load.list->items[2]->languageIcon);
    // Exactly one warning, for Hebrew. Arabic has no icon field and no warning, and the empty
    // fontAsset in all three files raises none either.
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Warning)[0].rfind(hebrewPath + ": field \"languageIcon\": ", 0),
        0u);

    json wrong = ValidLanguage("en");
    // A value of the wrong type is a fault in the file itself and therefore an error, unlike a
    // well-formed path that leads nowhere.
    wrong["languageIcon"] = 3;
    // Parses text directly, with no file on disk; the second argument serves as the name shown in
    // the error.
    LanguageFileLoad bad = ParseLanguageFile(wrong.dump(), "x.json");
    EXPECT_EQ(bad.error, "x.json: field \"languageIcon\" must be a string (a PNG file)");
}

}  // namespace
}  // namespace tandem
