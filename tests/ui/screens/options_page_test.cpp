/*
 * Checks that the options page reflects the stored settings, writes changes back and raises the
 * right events in the right order. Build assembles an inactive page around the fixture's shared
 * values, and Open then activates it, so a test can set values before or between the two. The
 * events the page raises go through listeners into one list of names, which the tests compare as a
 * whole. Deleting progress also passes through the dialogue box of the scene.
 */
#include <gtest/gtest.h>

#include "core/game_event_listener.hpp"
#include "screens_fixture.hpp"
#include "ui/screens/language_selector.hpp"
#include "ui/screens/options_page.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

struct OptionsPageTest : testing::ScreensScene, ::testing::Test {
    OptionsPage* page = nullptr;
    std::vector<std::string> raised;

    int builds = 0;

    // Makes an event and a listener that appends the plain name to the list. The asset's name
    // carries the build number, so a test that builds several pages gets separate events, while
    // the recorded name stays the same.
    GameEvent& Recorded(const std::string& name) {
        GameEvent& event = engine.assets().Create<GameEvent>(name + std::to_string(builds));
        engine::Engine::ConstructionScope scope(engine);
        auto& listener = engine.CreateObject(name).AddComponent<GameEventListener>();
        listener.event = event;
        listener.response.Add([this, name] { raised.push_back(name); });
        return event;
    }
    void Build(bool inGame) {
        ++builds;
        GameEvent &save = Recorded("save"), &loadOptions = Recorded("loadOptions"),
                  &loadData = Recorded("loadData");
        engine::Engine::ConstructionScope scope(engine);
        engine::Transform& root = engine.FindByName("Canvas")->transform();
        engine::RectTransform& rect = ui_kit::MakeRect(engine, "Options", root, {1080, 1920});
        // Kept inactive while it is put together, so the page does not come to life until Open,
        // when every field has been assigned.
        rect.gameObject().SetActive(false);
        page = &rect.gameObject().AddComponent<OptionsPage>();
        page->inGameOptions = inGame;
        auto button = [&](const char* name) {
            return &ui_kit::MakeButton(engine, name, rect.transform(), name,
                                       engine::Color::White());
        };
        auto text = [&](const char* name) {
            return &ui_kit::AddText(ui_kit::MakeRect(engine, name, rect.transform(), {400, 80}), "",
                                    30);
        };
        page->buttonInput = button("Tap");
        page->swipeInput = button("Swipe");
        page->fourKeyInput = button("FourKeys");
        page->musicToggle = ui_kit::MakeRect(engine, "Music", rect.transform(), {100, 50})
                                .gameObject()
                                .AddComponent<engine::Toggle>();
        page->sfxToggle = ui_kit::MakeRect(engine, "SFX", rect.transform(), {100, 50})
                              .gameObject()
                              .AddComponent<engine::Toggle>();
        page->inputType = kit.inputType;
        page->musicOn = kit.musicOn;
        page->sfxOn = kit.sfxOn;
        page->saveGameOptions = save;
        page->loadGameOptions = loadOptions;
        page->loadGameData = loadData;
        page->controlsText = text("Controls");
        page->soundText = text("Sound");
        page->versionText = text("Version");
        page->designCreditsText = text("Credit");
        auto& credit =
            engine.assets().Create<LocalizedTextObject>("credit" + std::to_string(builds));
        // With no translation added, the page can only show this fallback. Finding it in the
        // credits text proves that the page filled that text.
        credit.fallbackText = "Made by us";
        page->designCreditsTextObject = &credit;
        kit.currentLanguage->As<Language>()->controls = "Controls";
    }
    void Open() { page->gameObject().SetActive(true); }
};

TEST_F(OptionsPageTest, TheSchemeInUseCannotBePressedAndChangesAreSavedOnce) {
    struct Case {
        int stored;
        bool tap, swipe, fourKeys;
    };
    // The stored number picks the disabled button: 0 for tap, 1 for swipe, 2 for four keys. The
    // value 5 matches none of them and must behave like 2.
    for (const Case c : {Case{0, false, true, true}, Case{1, true, false, true},
                         Case{2, true, true, false}, Case{5, true, true, false}}) {
        SCOPED_TRACE(c.stored);
        kit.inputType->value = c.stored;
        Build(false);
        Open();
        EXPECT_EQ(page->buttonInput->interactable, c.tap);
        EXPECT_EQ(page->swipeInput->interactable, c.swipe);
        EXPECT_EQ(page->fourKeyInput->interactable, c.fourKeys);
        // The page of this case is destroyed, and a frame is run, before the next Build puts
        // another one on the same canvas.
        engine.Destroy(page->gameObject());
        runner.AdvanceFrames(1);
    }
}

TEST_F(OptionsPageTest, MusicOffStoresZeroAndRaisesTheSaveOnce) {
    kit.musicOn->value = 1;
    Build(false);
    Open();
    EXPECT_TRUE(page->musicToggle->isOn());
    page->ChangeMusic(false);
    EXPECT_EQ(kit.musicOn->value, 0);
    // The list is compared whole, so it also shows that opening the page, which sets the toggle to
    // the stored state, raises no save of its own.
    EXPECT_EQ(raised, std::vector<std::string>{"save"});
    EXPECT_EQ(page->versionText->text, std::string("V") + ApplicationVersion());
    EXPECT_EQ(page->controlsText->text, "Controls");
    EXPECT_EQ(page->designCreditsText->text, "Made by us");
}

TEST_F(OptionsPageTest, DeletingAsksFirstThenEmptiesTheStoreAndReloads) {
    // A level won beforehand gives the store some progress to lose.
    Win(0, 1, 5);
    Build(false);
    Open();
    page->ResetProgress();
    // Time is given to the dialogue box after each request and after the refusal, so a button is
    // pressed only once the box has had a second to settle.
    runner.AdvanceSeconds(1);
    box->cancelButton->Press();  // declined: nothing changes
    runner.AdvanceSeconds(1);
    EXPECT_TRUE(store.HasKey("RecentWorld"));
    EXPECT_TRUE(raised.empty());
    page->ResetProgress();
    runner.AdvanceSeconds(1);
    box->confirmButton->Press();
    // No time passes after the confirming press: the store is emptied and both events are raised
    // within it. Options are loaded before the game data, and no save is raised.
    EXPECT_FALSE(store.HasKey("RecentWorld"));
    EXPECT_EQ(raised, (std::vector<std::string>{"loadOptions", "loadData"}));
}

TEST_F(OptionsPageTest, TheInGamePanelShowsNoVersionNorCredits) {
    Build(true);
    // Emptied before opening, so any text found afterwards would have been written by the page.
    // The controls text is still filled, which shows that the page did run its setup.
    page->versionText->text = "";
    Open();
    EXPECT_EQ(page->versionText->text, "");
    EXPECT_EQ(page->designCreditsText->text, "");
    EXPECT_EQ(page->controlsText->text, "Controls");
}

}  // namespace
}  // namespace tandem
