/*
 * Checks that the manager taken from the engine finds the current language through a holder asset,
 * and that a language list looks its entries up by device code or by abbreviation. Each fixture
 * has its own engine, whose assets supply the languages, the holder and the list. A language is
 * reached in two steps, from the manager's currentLanguage to the holder's held asset, so a test
 * must set both links before it can expect one.
 */
#include "localization/localization_manager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "backend/headless/headless_runner.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "localization/language_list.hpp"

namespace tandem {
namespace {

struct LocalizationManagerTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessRunner runner{engine};
    AssetHolder& holder = engine.assets().Create<AssetHolder>("CurrentLanguage");
};

TEST_F(LocalizationManagerTest, WithoutAHolderItLogsTheFixedErrorAndGivesNone) {
    engine::LogCapture log;
    EXPECT_EQ(engine.Get<LocalizationManager>().GetLanguage(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{std::string(LocalizationManager::kMissingHolder)});
}

TEST_F(LocalizationManagerTest, GetLanguageReadsTheHolder) {
    LocalizationManager& manager = engine.Get<LocalizationManager>();
    manager.currentLanguage = holder;
    // The capture covers all three calls below, so an entry logged for the empty holder or for the
    // wrong kind of asset fails the last check.
    engine::LogCapture log;
    EXPECT_EQ(manager.GetLanguage(), nullptr);
    Language& arabic = engine.assets().Create<Language>("Arabic");
    holder.held = arabic;
    EXPECT_EQ(manager.GetLanguage(), &arabic);
    holder.held = holder;  // an asset of another kind is no language
    EXPECT_EQ(manager.GetLanguage(), nullptr);
    EXPECT_TRUE(log.entries().empty()) << "a holder holding no language is no error";
}

TEST_F(LocalizationManagerTest, OneManagerServesEveryScene) {
    Language& arabic = engine.assets().Create<Language>("Arabic");
    holder.held = arabic;
    engine.Get<LocalizationManager>().currentLanguage = holder;
    engine.scenes().Register(0, [](engine::Engine& e) { e.CreateObject("menu scene object"); });
    engine.scenes().Register(1, [](engine::Engine& e) { e.CreateObject("play scene object"); });
    // The manager is wired once, before any load, so its link has to survive each change of scene,
    // the return to scene 0 included.
    for (int scene : {0, 1, 0}) {
        engine.scenes().LoadImmediately(scene);
        runner.AdvanceFrames(1);
        EXPECT_EQ(engine.Get<LocalizationManager>().GetLanguage(), &arabic);
    }
}

struct LanguageListTest : ::testing::Test {
    engine::Engine engine;
    LanguageList& list = engine.assets().Create<LanguageList>("Languages");

    // Appends as it creates, so the order of the Add calls fixes both the indices and which
    // language wins when two share a device code.
    Language& Add(const std::string& asset, const std::string& abr, const std::string& device) {
        Language& l = engine.assets().Create<Language>(asset);
        l.languageCode = abr;
        l.systemLanguage = device;
        list.Add(&l);
        return l;
    }
};

TEST_F(LanguageListTest, LookupsWalkTheListInOrder) {
    Language& english = Add("English", "en", "en");
    Language& arabic = Add("Arabic", "ar", "ar");
    Language& gulfArabic = Add("GulfArabic", "ar-gulf", "ar");

    EXPECT_EQ(list.FindLanguageByEnum("ar"), &arabic) << "the first language serving it";
    EXPECT_EQ(list.FindLanguageByEnum("he"), nullptr);
    EXPECT_EQ(list.FindLanguageByEnum(""), nullptr);
    EXPECT_EQ(list.GetIndex(english), 0);
    // GulfArabic shares the device code "ar" with entry 1 but is found at 2, because its
    // abbreviation "ar-gulf" is what counts here.
    EXPECT_EQ(list.GetIndex(gulfArabic), 2);
}

TEST_F(LanguageListTest, GetIndexMatchesTheAbbreviationNotTheAsset) {
    Add("English", "en", "en");
    Add("Arabic", "ar", "ar");
    Language& outsider = engine.assets().Create<Language>("ArabicCopy");
    // The outsider is never added to the list; only its code "ar" ties it to entry 1.
    outsider.languageCode = "ar";
    Language& unknown = engine.assets().Create<Language>("Hebrew");
    unknown.languageCode = "he";

    EXPECT_EQ(list.GetIndex(outsider), 1);
    EXPECT_EQ(list.GetIndex(unknown), -1);
    EXPECT_EQ(list.GetIndex(nullptr), -1);
}

}  // namespace
}  // namespace tandem
