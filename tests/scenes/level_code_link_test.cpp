// A page opened with "#level=CODE": the code's level is played in the one-level scene, a code
// that cannot be played leaves the player in the menu with the reason in their language.
#include "scenes/level_code_link.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/level_code.hpp"
#include "content/level_code_image.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/storage/memory_store.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "scenes/game_start.hpp"
#include "scenes/menu_notice.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/scene_index.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/screens/splash_screen.hpp"

namespace tandem {
namespace {

// The value comes back as written, dashes included, and an empty value is kept apart from a
// missing one: `#level=` gives an empty string, a fragment without the key gives nullopt.
TEST(LevelCodeLink, TheCodeIsTakenFromTheFragment) {
    EXPECT_EQ(LevelCodeOfFragment("#level=1ABC"), "1ABC");
    EXPECT_EQ(LevelCodeOfFragment("level=1ABC"), "1ABC");
    EXPECT_EQ(LevelCodeOfFragment("#x=2&level=1A-BC&y=3"), "1A-BC");
    EXPECT_EQ(LevelCodeOfFragment("#level="), "");
    // The key has to match whole: a longer name that starts or ends with it does not count.
    EXPECT_EQ(LevelCodeOfFragment("#levels=1ABC"), std::nullopt);
    EXPECT_EQ(LevelCodeOfFragment("#mylevel=1ABC"), std::nullopt);
    EXPECT_EQ(LevelCodeOfFragment(""), std::nullopt);
}

// Codes of boards that are no level: `values` row by row, 3 wide.
std::string CodeOf(int rows, std::vector<uint8_t> values) {
    // The encoder also takes cells that make no playable level, so the code itself is well formed
    // and decoding fails only on what the cells say. `values` holds rows * 3 entries.
    return EncodeLevelCode(LevelCells{rows, 3, std::move(values)}).code;
}

struct LevelCodeLinkRun : ::testing::Test {
    engine::LogCapture log;
    engine::Engine e;
    GameContent content;
    std::string good;

    // A fatal failure here keeps the test body from running, so the tests can rely on loaded
    // content and a non-empty `good`.
    void SetUp() override {
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        GameContentLoad load = LoadGameContent(e, std::string(TANDEM_SOURCE_DIR) + "/content");
        ASSERT_TRUE(load.content) << load.error;
        content = std::move(*load.content);
        ImageLoad image =
            LoadLevelPng(std::string(TANDEM_SOURCE_DIR) + "/content/levels/meadow/01.png");
        ASSERT_TRUE(image.image);
        good = LevelCodeOfImage(*image.image, content.board.catalogue).code;
        ASSERT_FALSE(good.empty());
    }
    // Skips null entries; an unknown code throws, which ends the test as a failure.
    Language& LanguageNamed(const std::string& code) {
        for (const engine::Ref<Language>& language : content.board.languages->items)
            if (language && language->languageCode == code) return *language;
        throw std::runtime_error("no language " + code);
    }
};

TEST_F(LevelCodeLinkRun, EachReasonOfTheDecoderHasItsWordsInEveryLanguage) {
    std::string badChecksum = good;
    const size_t middle = good.size() / 2 + 2;
    // Swaps one character for a different one that is also allowed, so the length and the version
    // stay right and only the checksum is off: an 'A' becomes 'B', anything else becomes 'A'.
    badChecksum[middle] = badChecksum[middle] == 'A' ? 'B' : 'A';
    struct Case {
        std::string code;
        std::string text;
    };
    // The `Z` replaces the first character and keeps the length; the last three codes are encoded
    // afresh, so they get past the earlier checks and fail on their cells.
    const std::vector<Case> cases = {
        {"", "code_problem_empty"},
        {"1AB!", "code_problem_character"},
        {"Z" + good.substr(1), "code_problem_version"},
        {good.substr(0, 3), "code_problem_short"},
        {good + "000", "code_problem_long"},
        {badChecksum, "code_problem_checksum"},
        {CodeOf(1, {2, 1, 14}), "code_problem_cells"},
        {CodeOf(1, {2, 1, 2}), "code_problem_pawns"},
        {CodeOf(1, {2, 3, 1}), "code_problem_bond"},
    };
    for (const Case& c : cases) {
        LevelCodeImage decoded = ImageOfLevelCode(c.code, content.board.catalogue);
        ASSERT_FALSE(decoded.image) << c.code;
        // Ties the decoder's errors to the names of the texts: an error changed in the decoder but
        // not in CodeProblemText fails here.
        EXPECT_EQ(CodeProblemText(decoded.error), c.text) << decoded.error;
        const LocalizedTextObject* words = content.menu.Text(c.text);
        ASSERT_TRUE(words) << c.text;
        for (const engine::Ref<Language>& language : content.board.languages->items)
            EXPECT_FALSE(words->GetCorrespondingText(language->languageCode).empty())
                << c.text << " " << language->languageCode;
    }
}

TEST_F(LevelCodeLinkRun, AGoodCodeIsPlayedAndABadOneLeavesANoticeForTheMenu) {
    EXPECT_EQ(OpenLevelCode(e, content, good), kOneLevelSceneIndex);
    const OneLevelRequest& request = e.Get<OneLevelRequest>();
    EXPECT_EQ(request.level.width(), 5);
    EXPECT_TRUE(request.myLevelName.empty()) << "a shared level keeps no best";
    EXPECT_EQ(request.returnScene, kMenuSceneIndex);
    // Checked before the bad code below is opened on the same engine, which does leave a notice.
    EXPECT_EQ(e.Find<MenuNotice>(), nullptr);

    EXPECT_EQ(OpenLevelCode(e, content, good.substr(0, 3)), kMenuSceneIndex);
    MenuNotice& notice = e.Get<MenuNotice>();
    ASSERT_TRUE(notice.text);
    // The notice holds a function of the language, not finished words, so the same notice can be
    // read in English and in Arabic.
    EXPECT_EQ(notice.text(LanguageNamed("en")),
              "This level link cannot be opened: it is cut short; part of it is missing.");
    EXPECT_EQ(notice.text(LanguageNamed("ar")),
              "لا يمكن فتح رابط المرحلة هذا: الرمز مبتور؛ جزء منه مفقود.");
}

TEST_F(LevelCodeLinkRun, TheMenuShowsTheNoticeOnceTheSplashIsOver) {
    e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
    e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
    engine::HeadlessRunner runner(e);
    // The words expected below are English, so the locale of the machine must not decide: LANGUAGE
    // is emptied because it would take precedence over LC_ALL.
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    const int first = OpenLevelCode(e, content, "");
    StartGame(e, content, PlaySceneOptions{}, false, first);
    DialogueBox* box = nullptr;
    ASSERT_TRUE(runner.AdvanceUntil(
        [&] {
            // Looked up again on each check, as the box may not exist yet; the captured pointer is
            // then used after the wait.
            box = e.FindObjectOfType<DialogueBox>();
            return box && box->showing();
        },
        60 * 20));
    EXPECT_EQ(e.FindObjectOfType<SplashScreen>(), nullptr);
    EXPECT_EQ(box->messageText->text, "This level link cannot be opened: the code is empty.");
    EXPECT_FALSE(e.Get<MenuNotice>().text) << "shown once";
}

}  // namespace
}  // namespace tandem
