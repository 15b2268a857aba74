#include <gtest/gtest.h>

#include "core/asset_holder.hpp"
#include "core/data_assets_list.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"
#include "play/first_steps.hpp"
#include "play/swipe_input.hpp"
#include "play_scene_fixture.hpp"
#include "scenes/level_complete_notice.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/keyboard_navigator.hpp"
#include "ui/non_interactive_message.hpp"
#include "ui/screens/level_title.hpp"

namespace tandem {
namespace {

// The dialogue box is up (and has faded in); its text.
std::string WaitForMessage(PlayRun& t) {
    bool shown = t.runner.AdvanceUntil(
        [&] {
            DialogueBox* box = FindLive<DialogueBox>(t.e);
            return box && box->dialogueBox->gameObject().activeSelf() &&
                   box->dialogueBox->alpha >= 1 && box->confirmButton->interactable;
        },
        60 * 10);
    EXPECT_TRUE(shown) << "no message came";
    return shown ? FindLive<DialogueBox>(t.e)->messageText->text : "";
}

void Confirm(PlayRun& t) {
    WaitForMessage(t);
    if (DialogueBox* box = FindLive<DialogueBox>(t.e)) box->confirmButton->Press();
}

// The store holds the first eight levels of a world won within their optimum, and the game
// stands at `level` of `world`.
void SeedProgress(engine::KeyValueStore& s, int world, const std::string& key, int level,
                  const std::vector<int>& firstEight) {
    // Meant for Load's callback, so the keys are there before the scene starts. With key "Meadow"
    // and {1, 1, 999} the loop writes Meadow1 = 1, Meadow2 = 1 and Meadow3 = 999; an empty list
    // leaves the single levels unwritten.
    s.SetInt("RecentWorld", world);
    s.SetInt("FarthestWorld", world);
    s.SetInt(key, level);
    s.SetInt(key + "Current", level);
    for (size_t i = 0; i < firstEight.size(); ++i)
        s.SetInt(key + std::to_string(i + 1), firstEight[i]);
}

struct PlaySceneTest : ::testing::Test, PlayRun {};

TEST_F(PlaySceneTest, AFreshGameWinsItsFirstLevelSavesPausesAndBuildsTheSecond) {
    Load();
    Start();
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(World(), 0);
    EXPECT_EQ(LevelNumber(), 1);
    // Kept in a variable because its length is compared with the stored step count after the win.
    std::vector<MoveToken> moves = Solution();
    Play(moves);
    runner.AdvanceFrames(2);
    EXPECT_EQ(Count("win"), 1);
    EXPECT_EQ(Count("sfx perfect"), 1);
    EXPECT_TRUE(Brain()->won());
    EXPECT_FALSE(InputOn()) << "input stays off after the win";
    EXPECT_EQ(Stored("Meadow1"), static_cast<int>(moves.size()));
    EXPECT_EQ(Stored("RecentWorld"), 0);
    EXPECT_EQ(LevelNumber(), 1) << "the victory pause holds the level";

    // The count runs on from the start and already holds the first level, so the wait is for a
    // value above this one; waiting for any "level ready" would end at once.
    int built = Count("level ready");
    ASSERT_TRUE(runner.AdvanceUntil([&] { return Count("level ready") > built; }, 60 * 5));
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(Stored("MeadowCurrent"), 2) << "the next level is saved as the current one";
    EXPECT_EQ(kit().numberOfSteps->value, 0);
    EXPECT_TRUE(WaitForInput()) << "the win lock is gone in the next level";
    EXPECT_EQ(Boards(), 1);
    EXPECT_EQ(Pawns(kRedPawnTag), 1);
    EXPECT_EQ(Pawns(kBluePawnTag), 1);
}

TEST_F(PlaySceneTest, LevelEightShowsItsRewardAndWaitsForItBeforeThePause) {
    Load([](engine::KeyValueStore& s) { SeedProgress(s, 0, "Meadow", 8, {}); });
    Start();
    Play(Solution());
    std::string text = WaitForMessage(*this);
    EXPECT_NE(text.find("Clover"), std::string::npos) << text;
    runner.AdvanceSeconds(2);
    EXPECT_EQ(LevelNumber(), 8) << "the pause waits for the message";
    FindLive<DialogueBox>(e)->confirmButton->Press();
    FindLive<DialogueBox>(e)->confirmButton->Press();  // a double tap moves on once
    runner.AdvanceSeconds(3);
    EXPECT_EQ(LevelNumber(), 9);
    EXPECT_EQ(Stored("MeadowCurrent"), 9);
}

// Enter (a gamepad's A) confirms a reward message, Escape (B) closes it; the advance was stored
// before the message showed, so neither, nor leaving while it shows, can lose it.
TEST(PlaySceneMessages, ARewardMessageAnsweredByKeyLeavesTheNextLevelOpenAndCurrent) {
    for (engine::Key key : {engine::Key::Enter, engine::Key::Escape}) {
        SCOPED_TRACE(key == engine::Key::Enter ? "Enter" : "Escape");
        PlayRun t;
        t.Load([](engine::KeyValueStore& s) { SeedProgress(s, 0, "Meadow", 8, {}); });
        t.Start();
        t.Play(t.Solution());
        WaitForMessage(t);
        EXPECT_EQ(t.Stored("MeadowCurrent"), 9) << "stored before the message shows";
        EXPECT_EQ(t.Stored("Meadow"), 9);
        auto* keys = t.e.FindObjectOfType<KeyboardNavigator>();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->selected(), FindLive<DialogueBox>(t.e)->defaultButton()) << "focused";
        t.input->KeyDown(key);
        t.runner.AdvanceFrames(1);
        t.input->KeyUp(key);
        ASSERT_TRUE(t.runner.AdvanceUntil(
            [&] { return !FindLive<DialogueBox>(t.e)->dialogueBox->gameObject().activeSelf(); },
            60 * 3))
            << "the key answers the message";
        EXPECT_EQ(t.menuBuilds, 0) << "Escape closes the message, it does not leave the level";
        ASSERT_TRUE(t.runner.AdvanceUntil([&] { return t.LevelNumber() == 9; }, 60 * 5));
        EXPECT_EQ(t.Stored("MeadowCurrent"), 9);
        EXPECT_EQ(t.Stored("Meadow"), 9);
        EXPECT_TRUE(t.WaitForInput());
    }
}

// The level-complete moment's words: "Perfect!" within the optimum; over it the steps against
// the optimum, the best so far when an earlier win did better, and how to do better.
TEST_F(PlaySceneTest, TheLevelCompleteMomentSaysHowTheWinCompares) {
    Load();
    const Language* english = nullptr;
    for (const auto& l : content.board.languages->items)
        if (l->languageCode == "en") english = l.get();
    ASSERT_NE(english, nullptr);
    const std::string better = "\nReplay it from the level list to win in 5.";
    const std::pair<LevelResult, std::string> cases[] = {
        {{5, 5, 0}, "Perfect! 5 steps."},
        {{4, 5, 7}, "Perfect! 4 steps."},
        {{7, 5, 0}, "7 steps. Perfect is 5." + better},
        {{7, 5, 9}, "7 steps. Perfect is 5." + better},
        {{7, 5, 6}, "7 steps. Perfect is 5. Your best: 6." + better},
        {{7, 5, 5}, "7 steps. Perfect is 5. Your best: 5."},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(LevelCompleteText(kit(), *english, result), text)
            << result.steps << " of " << result.optimum << ", best " << result.previousBest;

    // In play, the notice says it as the level is won.
    Start();
    Play(Solution());
    runner.AdvanceFrames(2);
    auto* notice = e.FindObjectOfType<NonInteractiveMessage>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->textMessage->text.rfind("Perfect! ", 0), 0u) << notice->textMessage->text;
}

// The notice is up (or coming up) with some text; "" when it is not.
std::string NoticeText(PlayRun& t) {
    auto* notice = t.e.FindObjectOfType<NonInteractiveMessage>();
    if (!notice || !notice->popupCanvasGroup || notice->popupCanvasGroup->alpha <= 0) return "";
    return notice->textMessage->text;
}

// The words of a win belong to the level won: they fade when the next board is ready instead of
// staying over it, and leave no empty icon beside them.
TEST_F(PlaySceneTest, AWinsWordsLeaveWhenTheNextBoardIsReady) {
    Load();
    Start();
    Play(Solution());
    runner.AdvanceFrames(2);
    std::string said = NoticeText(*this);
    ASSERT_EQ(said.rfind("Perfect! ", 0), 0u) << said;
    EXPECT_FALSE(
        e.FindObjectOfType<NonInteractiveMessage>()->messageIcon->gameObject().activeSelf());
    ASSERT_TRUE(runner.AdvanceUntil([&] { return LevelNumber() == 2 && InputOn(); }, 60 * 10));
    runner.AdvanceSeconds(1.1f);
    EXPECT_EQ(NoticeText(*this), "") << "still over the next level";
    runner.AdvanceSeconds(8);
    EXPECT_EQ(NoticeText(*this), "") << "and it does not come back";
}

// The first level teaches the controls of the scheme in use, once: the store remembers it, so
// neither a restart nor the next game says it again.
TEST(FirstSteps, TheFirstLevelTeachesTheControlsOnce) {
    testing_support::TempDir keep;
    const std::string tips[] = {"Tap the right half", "Swipe up or down", "The red keys (E, D)"};
    for (int scheme = 0; scheme < 3; ++scheme) {
        SCOPED_TRACE(tips[scheme]);
        PlayRun t;
        t.Load([scheme](engine::KeyValueStore& s) { s.SetInt("Input", scheme); });
        t.Start();
        ASSERT_TRUE(t.WaitForInput());
        EXPECT_EQ(NoticeText(t).rfind(tips[scheme], 0), 0u) << NoticeText(t);
        EXPECT_EQ(t.Stored("TipsSeen"), FirstSteps::kControls);
        if (scheme == 1) {
            auto* swipe = t.e.FindObjectOfType<SwipeInput>();
            EXPECT_TRUE(swipe && swipe->hintShowing()) << "the gesture shows at once";
        }
        t.runner.AdvanceSeconds(8);
        t.Brain()->RestartLevel();
        ASSERT_TRUE(t.WaitForInput());
        EXPECT_EQ(NoticeText(t), "") << "said once";
    }
}

// The first board with a switch and doors says what they do, once, for a player whose store
// is older than the lessons (no "TipsSeen" key) as for a new one.
TEST(FirstSteps, TheFirstBoardWithDoorsSaysWhatTheyDoOnce) {
    PlayRun probe;
    probe.Load();
    int world = -1, level = 0;
    std::string key;
    const auto& worlds = probe.progress().worlds->assetsList;
    for (int w = 0; w < static_cast<int>(worlds.size()) && !level; ++w) {
        auto* list = dynamic_cast<LevelsList*>(worlds[size_t(w)].get());
        for (int i = 0; i < list->GetNumberOfLevels() && !level; ++i) {
            BoardLoad board =
                BoardOfLevelImage(*list->GetLevel(i), probe.content.board.catalogue, "level");
            if (board.board && !BoardStateOf(*board.board).doors.empty())
                world = w, level = i + 1, key = list->FallbackWorldTitle();
        }
    }
    ASSERT_GT(level, 0) << "some level has doors";
    PlayRun t;
    t.Load([&](engine::KeyValueStore& s) { SeedProgress(s, world, key, level, {}); });
    t.Start();
    ASSERT_TRUE(t.WaitForInput());
    std::string said = NoticeText(t);
    EXPECT_NE(said.find("switch to open every door"), std::string::npos) << said;
    EXPECT_NE(said.find("A door blocks the way"), std::string::npos) << said;
    EXPECT_EQ(said.find("The red keys"), std::string::npos) << "not the first level";
    ASSERT_TRUE(t.Stored("TipsSeen"));
    EXPECT_TRUE(*t.Stored("TipsSeen") & FirstSteps::kDoor);
    EXPECT_TRUE(*t.Stored("TipsSeen") & FirstSteps::kSwitch);
}

TEST_F(PlaySceneTest, StepsOverTheOptimumSoundAsAPlainWin) {
    Load();
    Start();
    // A move and its way back: two steps that leave the first level as it was.
    const std::pair<MoveToken, MoveToken> there_and_back[] = {
        {MoveToken::RedForward, MoveToken::RedBackward},
        {MoveToken::RedBackward, MoveToken::RedForward},
        {MoveToken::BlueForward, MoveToken::BlueBackward},
        {MoveToken::BlueBackward, MoveToken::BlueForward}};
    // The pairs are tried on copies, so the running board is untouched. A pair is taken only if
    // both moves succeed, the first breaks nothing and opens no doors, and both pawns end where
    // they began; otherwise the solution appended later would start from a different board.
    BoardState start = Board();
    std::vector<MoveToken> moves;
    for (auto [go, back] : there_and_back) {
        BoardState b = start;
        MoveOutcome first = Apply(b, go);
        if (!first.moved() || first.broke || first.doorsOpened || !Apply(b, back).moved()) continue;
        if (b.red == start.red && b.blue == start.blue) moves = {go, back};
        if (!moves.empty()) break;
    }
    // The test has no meaning without the detour, so it stops here if no pair fits. With a
    // solution of n moves the played list has n + 2, which still wins but is no longer perfect.
    ASSERT_EQ(moves.size(), 2u);
    for (MoveToken m : Solution()) moves.push_back(m);
    Play(moves);
    runner.AdvanceFrames(2);
    EXPECT_EQ(Count("win"), 1);
    EXPECT_EQ(Count("sfx win"), 1);
    EXPECT_EQ(Count("sfx perfect"), 0);
}

// Whenever the player restarts, one board and two pawns are left, the count starts over and the
// flow goes on.
TEST_F(PlaySceneTest, RestartAtAnyMomentLeavesOneBoardAndTwoPawns) {
    struct Moment {
        const char* name;
        // Runs on a started scene that already accepts input. The common restart comes after it,
        // so a moment that restarts by itself adds to that one: "twice within the transition"
        // makes three in all.
        std::function<void(PlayRun&)> before;  // what happens just before the restart
    };
    auto restart = [](PlayRun& t) { t.Brain()->RestartLevel(); };
    const Moment moments[] = {
        {"in the victory pause",
         [](PlayRun& t) {
             t.Play(t.Solution());
             t.runner.AdvanceFrames(5);
         }},
        {"while the board waits to build", [](PlayRun& t) { t.Brain()->RestartLevel(); }},
        {"twice within the transition",
         [](PlayRun& t) {
             t.Brain()->RestartLevel();
             t.runner.AdvanceSeconds(0.2f);
             t.Brain()->RestartLevel();
         }},
        {"during a move",
         [](PlayRun& t) {
             t.Move(MoveToken::RedForward);
             t.runner.AdvanceSeconds(0.3f);
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        // Each moment gets its own run, so counts, stored progress and pending builds from one
        // cannot reach the next.
        PlayRun t;
        t.Load();
        t.Start();
        ASSERT_TRUE(t.WaitForInput());
        m.before(t);
        // Taken after the moment's own actions and right before the common restart, so builds
        // finished earlier are left out. One or two builds may follow; more would mean that
        // restarts pile up.
        int readyBefore = t.Count("level ready");
        restart(t);
        t.runner.AdvanceSeconds(4);
        EXPECT_EQ(t.Boards(), 1);
        EXPECT_EQ(t.Pawns(kRedPawnTag), 1);
        EXPECT_EQ(t.Pawns(kBluePawnTag), 1);
        EXPECT_EQ(t.kit().numberOfSteps->value, 0) << "no step counts into the new board";
        EXPECT_TRUE(t.InputOn());
        EXPECT_GE(t.Count("level ready") - readyBefore, 1);
        EXPECT_LE(t.Count("level ready") - readyBefore, 2) << "the restart builds once";
    }
}

// A level entered plays its whole entrance (pause, board, title); a restart within it
// rebuilds the same board quickly and shows no title.
TEST_F(PlaySceneTest, ARestartRebuildsTheBoardQuicklyWithoutTheTitle) {
    Load();
    Start(1.0f);
    auto secondsUntilInput = [&] {
        int frames = 0;
        while (!InputOn() && frames < 60 * 10) {
            runner.AdvanceFrames(1);
            ++frames;
        }
        return frames / 60.0f;
    };
    float entrance = secondsUntilInput();
    Move(MoveToken::RedForward);
    runner.AdvanceSeconds(3);
    engine::CanvasGroup* title = e.FindObjectOfType<LevelTitle>()->canvasGroup.get();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->alpha, 0) << "the entrance's title is gone";
    Brain()->RestartLevel();
    float restart = secondsUntilInput();
    EXPECT_GT(entrance, 1.5f);
    EXPECT_LT(restart, 0.9f) << "entering took " << entrance << " s";
    float titleShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        runner.AdvanceFrames(1);
        titleShown = std::max(titleShown, title->alpha);
    }
    EXPECT_EQ(titleShown, 0) << "no title for the same level again";
    EXPECT_EQ(kit().numberOfSteps->value, 0);
    EXPECT_EQ(Boards(), 1);
}

TEST_F(PlaySceneTest, ARestartInTheVictoryPauseStillMovesOnToTheNextLevel) {
    Load();
    Start();
    Play(Solution());
    // A few frames are enough to register the win but not to end the pause, so the restart falls
    // inside it.
    runner.AdvanceFrames(5);
    Brain()->RestartLevel();
    runner.AdvanceSeconds(5);
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(Boards(), 1);
    EXPECT_TRUE(InputOn());
}

TEST_F(PlaySceneTest, TheLastLevelOfAWorldEntersItsEarnedBonusWorld) {
    Load([](engine::KeyValueStore& s) {
        SeedProgress(s, 0, "Meadow", 12, {1, 1, 1, 1, 1, 1, 1, 1});
    });
    Start();
    ASSERT_TRUE(WaitForInput());
    Play(Solution());
    Confirm(*this);  // the world's completion reward
    ASSERT_TRUE(runner.AdvanceUntil([&] { return Bonus(); }, 60 * 10));
    EXPECT_EQ(World(), 0);
    EXPECT_EQ(LevelNumber(), 1);
    EXPECT_EQ(Brain()->levels()->FallbackWorldTitle(), "Secret Meadow");
    EXPECT_TRUE(WaitForInput());
    // The next main world is open too, though the bonus world is not won: world select offers
    // both.
    EXPECT_EQ(Stored("FarthestWorld"), 1);
    EXPECT_EQ(progress().furthestWorldReached->value, 1);
    EXPECT_EQ(Stored("RecentWorld"), 0);
}

TEST_F(PlaySceneTest, WithoutTheBonusTheNextWorldFollows) {
    // Level 3 was won over its optimum: no bonus.
    Load([](engine::KeyValueStore& s) {
        // Seven good results and a single 999 show that one level over its optimum is enough to
        // lose the bonus.
        SeedProgress(s, 0, "Meadow", 12, {1, 1, 999, 1, 1, 1, 1, 1});
    });
    Start();
    Play(Solution());
    Confirm(*this);
    ASSERT_TRUE(runner.AdvanceUntil([&] { return World() == 1; }, 60 * 10));
    EXPECT_FALSE(Bonus());
    EXPECT_EQ(LevelNumber(), 1);
    EXPECT_TRUE(WaitForInput());
}

TEST_F(PlaySceneTest, AfterTheLastWorldTheClosingMessageReturnsToTheMenu) {
    Load([](engine::KeyValueStore& s) { SeedProgress(s, 2, "Glacier", 12, {}); });
    Start();
    ASSERT_EQ(World(), 2);
    Play(Solution());
    Confirm(*this);  // the completion reward
    std::string thanks = WaitForMessage(*this);
    const Language* language = kit().currentLanguage->As<Language>();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(thanks.rfind(language->thanksForPlaying, 0), 0u) << thanks;
    // The totals celebrate the game: Glacier's twelve levels are the only ones won here.
    EXPECT_NE(thanks.find("Levels won: 1 of "), std::string::npos) << thanks;
    runner.AdvanceFrames(2);
    engine::Text& words = *FindLive<DialogueBox>(e)->messageText;
    EXPECT_LE(words.layout().height, words.rectTransform().size().y + 0.5f)
        << "the totals stay above the button";
    EXPECT_EQ(Boards(), 1) << "the old board stays behind the message";
    EXPECT_EQ(menuBuilds, 0);
    FindLive<DialogueBox>(e)->confirmButton->Press();
    runner.AdvanceSeconds(2);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(e.scenes().activeSceneIndex(), 0);
}

TEST_F(PlaySceneTest, StartingPastTheLastLevelMovesStraightOn) {
    // The world ends at level 12, so 13 is the first number past it.
    Load([](engine::KeyValueStore& s) { SeedProgress(s, 0, "Meadow", 13, {}); });
    Start();
    // The saved level is clamped to the world by the saved data, or moved past by the flow.
    ASSERT_TRUE(WaitForInput());
    EXPECT_TRUE(World() == 1 || LevelNumber() <= 12);
    EXPECT_EQ(Boards(), 1);
}

}  // namespace
}  // namespace tandem
