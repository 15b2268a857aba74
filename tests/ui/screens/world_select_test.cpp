/*
 * Wires a world select screen in code, steps through it and presses its buttons, and checks the
 * current card's title, lock, reason text and arrows and the level select it fills. The screen and
 * its cards are given the same kit assets, so a test steers them by writing to the kit and reads
 * their choices back from it. Kit values needed at start-up are set before Build, and a frame is
 * advanced after it before the screen is read.
 */
#include <gtest/gtest.h>

#include "localization/localized_text_object.hpp"
#include "screens_fixture.hpp"
#include "ui/screens/world_select_screen.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

// A world select with its two cards and a level select it fills, over the fixture's worlds.
struct WorldSelect : testing::ScreensScene, ::testing::Test {
    // Null until Build runs. A test that builds several times must not use either pointer between
    // Destroy and the next Build.
    WorldSelectScreen* screen = nullptr;
    LevelSelectScreen* levels = nullptr;
    // This initializer runs after the ScreensScene base is built, so the engine and languages it
    // uses already exist.
    LocalizedTextObject& lockWords = LockWords();

    // Only the second language has a translation, so any other gets the fallback text. In both,
    // {world} becomes the title of the world before the locked one: "Forest :he" for a locked
    // Desert.
    LocalizedTextObject& LockWords() {
        auto& words = engine.assets().Create<LocalizedTextObject>("world_locked");
        words.fallbackText = "Win the last level of {world}.";
        words.translations.push_back({languages.items[1].get(), "{world} :he"});
        return words;
    }
    void Build() {
        // Components are added before their references are set, so the scope stays open until the
        // screen and both cards are fully wired.
        engine::Engine::ConstructionScope scope(engine);
        engine::Transform& root = engine.FindByName("Canvas")->transform();
        engine::RectTransform& rect = ui_kit::MakeRect(engine, "WorldSelect", root, {1080, 1920});
        screen = &rect.gameObject().AddComponent<WorldSelectScreen>();
        // A child of the screen's own rect, so it travels with the screen when that slides to
        // levelSelectPosition.
        levels = &ui_kit::MakeRect(engine, "Levels", rect.transform(), {1080, 1920})
                      .gameObject()
                      .AddComponent<LevelSelectScreen>();
        screen->levelSelectScreen = levels;
        screen->worlds = kit.worlds;
        screen->isBonusWorld = kit.bonusWorld;
        screen->recentlyVisistedWorld = kit.currentWorld;
        screen->maxVisistedWorld = kit.furthestWorldReached;
        screen->previousButton =
            ui_kit::MakeButton(engine, "Prev", rect.transform(), "<", engine::Color::White());
        screen->nextButton =
            ui_kit::MakeButton(engine, "Next", rect.transform(), ">", engine::Color::White());
        screen->previousIndicator = engine.CreateObject("PrevArrow", &rect.transform());
        screen->nextIndicator = engine.CreateObject("NextArrow", &rect.transform());
        // The two cards take turns: a step forward shows the next world on the other card, and
        // stepping back returns to the first.
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform& cardRect =
                ui_kit::MakeRect(engine, "Card", rect.transform(), {800, 1000});
            auto& card = cardRect.gameObject().AddComponent<WorldEntity>();
            card.worlds = kit.worlds;
            card.levelsPassed = kit.furthestLevelInThisWorld;
            card.loadedWorld = kit.currentWorld;
            card.bonusWorld = kit.bonusWorld;
            card.user = kit.userSettings;
            card.rectTransform = cardRect;
            card.canvasGroup = cardRect.gameObject().AddComponent<engine::CanvasGroup>();
            card.worldTitle = ui_kit::AddText(
                ui_kit::MakeRect(engine, "Title", cardRect.transform(), {600, 100}), "", 40);
            // Not white, so the test can tell this colour from stateTint(), which must read white
            // on an open card.
            card.worldTitle->color = engine::Color(0.1f, 0.2f, 0.3f, 1);
            card.worldImage = ui_kit::AddImage(
                ui_kit::MakeRect(engine, "Picture", cardRect.transform(), {600, 600}),
                engine::Color::White());
            card.worldButton = cardRect.gameObject().AddComponent<engine::Button>();
            card.bonusWorldButton = ui_kit::MakeButton(engine, "Bonus", cardRect.transform(), "+",
                                                       engine::Color::White());
            card.bonusWorldButtonBgObject = card.bonusWorldButton->gameObject();
            card.lockReason = ui_kit::AddText(
                ui_kit::MakeRect(engine, "LockReason", cardRect.transform(), {600, 100}), "", 30);
            card.lockReason->gameObject().SetActive(false);
            card.lockReasonWords = &lockWords;
            // The handlers run on a later press, after this loop body has ended, so each captures
            // its own copy of the handle.
            engine::Ref<WorldEntity> self(&card);
            card.worldButton->onClick.authored.Add([self] { self->SetCurrentWorld(); });
            card.bonusWorldButton->onClick.authored.Add([self] { self->SetCurrentBonusWorld(); });
            screen->worldEntities[size_t(i)] = &card;
        }
    }
    std::string Title() { return screen->CurrentCard()->worldTitle->text; }
    // What the current card says opens it; empty while the reason is hidden.
    std::string Reason() {
        engine::Text& reason = *screen->CurrentCard()->lockReason;
        return reason.gameObject().activeSelf() ? reason.text : "";
    }
    // True only when button and indicator agree on both sides: with two worlds the first gives
    // Arrows(false, true), the last Arrows(true, false).
    bool Arrows(bool previous, bool next) {
        return screen->previousButton->interactable == previous &&
               screen->previousIndicator->activeSelf() == previous &&
               screen->nextButton->interactable == next &&
               screen->nextIndicator->activeSelf() == next;
    }
};

TEST_F(WorldSelect, StepsBetweenWorldsWithLocksAndArrows) {
    Build();
    runner.AdvanceFrames(1);
    EXPECT_EQ(Title(), "Forest");
    EXPECT_TRUE(Arrows(false, true));
    EXPECT_FALSE(screen->CurrentCard()->locked());
    WorldEntity* first = screen->CurrentCard();

    screen->NextWorld();
    screen->CheckNavButtons();
    EXPECT_NE(screen->CurrentCard(), first);  // the spare card brings the next world
    EXPECT_EQ(Title(), "Desert");
    EXPECT_TRUE(Arrows(true, false));
    EXPECT_TRUE(screen->CurrentCard()->locked());  // beyond the furthest world reached
    EXPECT_FALSE(screen->CurrentCard()->worldButton->interactable);
    EXPECT_LT(screen->CurrentCard()->worldTitle->stateTint().a, 1);
    EXPECT_EQ(screen->CurrentCard()->worldImage->color, engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(Reason(), "Win the last level of Forest.");  // names the world before it
    kit.currentLanguage->held = languages.items[1].get();
    screen->RefreshLanguage();
    EXPECT_EQ(Reason(), "Forest :he");
    kit.currentLanguage->held = languages.items[0].get();
    screen->RefreshLanguage();

    screen->PreviousWorld();
    screen->CheckNavButtons();
    EXPECT_EQ(screen->CurrentCard(), first);
    EXPECT_EQ(Title(), "Forest");
    EXPECT_FALSE(screen->CurrentCard()->locked());
    EXPECT_EQ(screen->CurrentCard()->worldTitle->stateTint(), engine::Color::White());
    EXPECT_EQ(Reason(), "");

    // Once the world before it is won the same card opens and says nothing more.
    kit.furthestWorldReached->value = 1;
    // Desert has index 1 and was locked before the furthest world became 1, so the limit is
    // inclusive. The step is made again so that the card is filled under the new value.
    screen->NextWorld();
    screen->CheckNavButtons();
    EXPECT_FALSE(screen->CurrentCard()->locked());
    EXPECT_EQ(Reason(), "");
}

// A stored index is pulled into the list: with two worlds 7 ends on index 1, Desert, and -3 on
// index 0, Forest; with one world 5 ends on 0.
TEST_F(WorldSelect, AStoredWorldOutsideTheListAndASingleWorldNeitherCrashNorLock) {
    struct Case {
        int worlds;
        int recent;
        const char* title;
        bool previous, next;
    };
    const Case cases[] = {
        {2, 7, "Desert", true, false},
        {2, -3, "Forest", false, true},
        {1, 0, "Forest", false, false},  // a single world: nowhere to go
        {1, 5, "Forest", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worlds) + " worlds, recent " + std::to_string(c.recent));
        kit.worlds->assetsList.resize(size_t(c.worlds));
        kit.currentWorld->value = c.recent;
        kit.furthestWorldReached->value = 1;
        Build();
        runner.AdvanceFrames(1);
        EXPECT_EQ(Title(), c.title);
        EXPECT_TRUE(Arrows(c.previous, c.next));
        if (!c.next) {
            screen->NextWorld();  // refused at the end of the list
            screen->CheckNavButtons();
            EXPECT_EQ(Title(), c.title);
            EXPECT_TRUE(Arrows(c.previous, c.next));
        }
        // All rows share one fixture and engine, so this row's screen, with the cards and level
        // select under it, goes before the next Build.
        engine.Destroy(screen->gameObject());
        runner.AdvanceFrames(1);
        // Puts back what the resize cut off. Otherwise a two-world row placed after a one-world
        // row would grow the list with an empty second entry.
        kit.worlds->assetsList = {engine::Ref<engine::Asset>(forest),
                                  engine::Ref<engine::Asset>(desert)};
    }
}

TEST_F(WorldSelect, ChoosingAWorldOrItsBonusFillsTheLevelSelectAndComesBackExactly) {
    for (int n = 1; n <= 8; ++n) Win(0, n, 5);  // the bonus world opens
    Build();
    runner.AdvanceFrames(1);
    engine::Vec2 start = screen->originalPosition();
    WorldEntity& card = *screen->CurrentCard();
    EXPECT_TRUE(card.bonusWorldButton->gameObject().activeSelf());

    card.bonusWorldButton->Press();
    EXPECT_TRUE(kit.bonusWorld->value);
    EXPECT_EQ(levels->world(), bonus);
    // Long enough for the slide to finish. The position is then compared exactly, so the move has
    // to land on its target, not near it.
    runner.AdvanceSeconds(1.2f);
    EXPECT_EQ(screen->GetComponent<engine::RectTransform>()->anchoredPosition(),
              screen->levelSelectPosition);
    screen->BackToWorldSelect();
    runner.AdvanceSeconds(1.2f);
    EXPECT_EQ(screen->GetComponent<engine::RectTransform>()->anchoredPosition(), start);

    card.worldButton->Press();
    EXPECT_FALSE(kit.bonusWorld->value);
    EXPECT_EQ(levels->world(), forest);
    // With levels 1 to 8 won, 9 is the furthest level, and choosing the world also makes it the
    // current one.
    EXPECT_EQ(kit.furthestLevelInThisWorld->value, 9);
    EXPECT_EQ(kit.currentLevel->value, 9);
}

}  // namespace
}  // namespace tandem
