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

    LocalizationManager& MakeManager(const std::string& name) {
        engine::Engine::ConstructionScope scope(engine);
        auto& manager = engine.CreateObject(name).AddComponent<LocalizationManager>();
        manager.currentLanguage = holder;
        return manager;
    }
};

TEST_F(LocalizationManagerTest, MissingManagerLogsTheFixedErrorAndGivesNone) {
    engine::LogCapture log;
    EXPECT_EQ(LocalizationManager::Instance(engine), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"An active LocalizationManager is needed in the scene"});
}

TEST_F(LocalizationManagerTest, InactiveOrDisabledManagersAreNotFound) {
    LocalizationManager& onInactive = MakeManager("inactive");
    onInactive.gameObject().SetActive(false);
    LocalizationManager& disabled = MakeManager("disabled");
    disabled.SetEnabled(false);
    engine::LogCapture log;
    EXPECT_EQ(LocalizationManager::Instance(engine), nullptr);
    EXPECT_EQ(log.Count(LocalizationManager::kMissingManager), 1u);
}

TEST_F(LocalizationManagerTest, FoundLazilyAndFoundAgainAfterBeingDisabledAndEnabled) {
    LocalizationManager& manager = MakeManager("manager");
    EXPECT_EQ(LocalizationManager::Instance(engine), &manager);

    manager.SetEnabled(false);
    {
        engine::LogCapture log;
        EXPECT_EQ(LocalizationManager::Instance(engine), nullptr) << "disabling clears it";
        EXPECT_TRUE(log.Contains(LocalizationManager::kMissingManager));
    }
    manager.SetEnabled(true);
    EXPECT_EQ(LocalizationManager::Instance(engine), &manager);
}

TEST_F(LocalizationManagerTest, KeepsTheInstanceItFoundWhileItLives) {
    LocalizationManager& first = MakeManager("first");
    EXPECT_EQ(LocalizationManager::Instance(engine), &first);
    LocalizationManager& second = MakeManager("second");
    EXPECT_EQ(LocalizationManager::Instance(engine), &first);

    first.gameObject().Destroy();
    runner.AdvanceFrames(1);
    EXPECT_EQ(LocalizationManager::Instance(engine), &second);
}

TEST_F(LocalizationManagerTest, GetLanguageReadsTheHolder) {
    LocalizationManager& manager = MakeManager("manager");
    EXPECT_EQ(manager.GetLanguage(), nullptr);
    Language& arabic = engine.assets().Create<Language>("Arabic");
    holder.held = arabic;
    EXPECT_EQ(manager.GetLanguage(), &arabic);
    holder.held = holder;  // an asset of another kind is no language
    EXPECT_EQ(manager.GetLanguage(), nullptr);
}

TEST_F(LocalizationManagerTest, SurvivesSceneLoadsOnceStarted) {
    engine.scenes().Register(
        0, [this](engine::Engine&) { MakeManager("manager").gameObject().transform(); });
    engine.scenes().Register(1, [](engine::Engine& e) { e.CreateObject("play scene object"); });
    engine.scenes().LoadImmediately(0);
    runner.AdvanceFrames(1);
    LocalizationManager* manager = LocalizationManager::Instance(engine);
    ASSERT_NE(manager, nullptr);

    engine.scenes().Load(1);
    runner.AdvanceFrames(2);
    EXPECT_EQ(LocalizationManager::Instance(engine), manager);
    EXPECT_NE(engine.FindByName("play scene object"), nullptr);
}

struct LanguageListTest : ::testing::Test {
    engine::Engine engine;
    LanguageList& list = engine.assets().Create<LanguageList>("Languages");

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
    EXPECT_EQ(list.GetIndex(gulfArabic), 2);
}

TEST_F(LanguageListTest, GetIndexMatchesTheAbbreviationNotTheAsset) {
    Add("English", "en", "en");
    Add("Arabic", "ar", "ar");
    Language& outsider = engine.assets().Create<Language>("ArabicCopy");
    outsider.languageCode = "ar";
    Language& unknown = engine.assets().Create<Language>("Hebrew");
    unknown.languageCode = "he";

    EXPECT_EQ(list.GetIndex(outsider), 1);
    EXPECT_EQ(list.GetIndex(unknown), -1);
    EXPECT_EQ(list.GetIndex(nullptr), -1);
}

}  // namespace
}  // namespace tandem
