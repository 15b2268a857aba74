#include "scenes/audio_wiring.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "audio/audio_manager.hpp"
#include "audio/sound.hpp"
#include "content/board_kit.hpp"
#include "content/progress_content.hpp"
#include "content/sound_loader.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/canvas/button.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/level_scene_fixture.hpp"

namespace tandem {
namespace {

// Counts, by sound name, the voices that start sounding (at a volume above 0).
struct ListeningDevice : engine::AudioDevice {
    std::map<const engine::AudioClip*, std::string> names;
    std::set<uint64_t> seen;
    std::map<std::string, int> started;
    std::set<std::string> music;  // looping voices heard in the last frame
    void Submit(const std::vector<engine::AudioVoice>& voices) override {
        music.clear();
        for (const auto& v : voices) {
            if (v.volume <= 0) continue;
            auto name = names.count(v.clip) ? names[v.clip] : "?";
            if (v.loop) music.insert(name);
            if (seen.insert(v.id).second) ++started[name];
        }
    }
};

struct AudioWiringTest : LevelSceneFixture {
    ListeningDevice* device = &static_cast<ListeningDevice&>(
        e.Install<engine::AudioDevice>(std::make_unique<ListeningDevice>()));

    // Builds the level scene and learns which clip is which sound.
    void Play(const LevelImage& level) {
        Build(level);
        NameTheClips();
    }
    void NameTheClips() {
        for (const char* name : {"menu", "world1", "move", "refused", "goal_on", "goal_off", "win",
                                 "win_perfect", "button", "page"})
            if (Sound* s = FindSound(e.assets(), name)) device->names[s->clips[0].get()] = name;
    }
    int Started(const std::string& name) { return device->started[name]; }
};

// Red (1, 2) and blue (3, 2); red's goal where red forward lands, blue's where blue forward may.
LevelImage OneMoveEach(bool blueGoals = true) {
    std::vector<engine::Color> px(25, W);
    px[1 * 5 + 2] = Red;
    px[3 * 5 + 2] = Blue;
    px[1 * 5 + 1] = RedGoal;
    px[3 * 5 + 1] = blueGoals ? BlueGoal : W;
    px[2 * 5 + 3] = blueGoals ? BlueGoal : W;
    px[4 * 5 + 4] = blueGoals ? W : BlueGoal;
    return LevelImage(5, 5, px);
}

TEST_F(AudioWiringTest, PlayingALevelSoundsItsMusicMovesGoalsAndWin) {
    Play(OneMoveEach());
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(device->music, std::set<std::string>{"world1"});
    EXPECT_EQ(Started("goal_on"), 0);

    Press(engine::Key::E);  // red onto its goal
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("move"), 1);
    EXPECT_EQ(Started("goal_on"), 1);
    EXPECT_EQ(Started("win"), 0);

    Press(engine::Key::Q);  // blue onto one of its goals: won
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("move"), 2);
    EXPECT_EQ(Started("goal_on"), 2);
    EXPECT_EQ(Started("win"), 1);
    EXPECT_EQ(Started("win_perfect"), 0);
    EXPECT_EQ(Started("goal_off"), 0);
    EXPECT_EQ(device->music, std::set<std::string>{"world1"});
}

TEST_F(AudioWiringTest, SteppingOffAGoalSoundsButARestartUnderThePawnsDoesNot) {
    Play(OneMoveEach(false));
    ASSERT_TRUE(WaitReady());
    Press(engine::Key::E);  // onto the red goal
    runner.AdvanceSeconds(1);
    Press(engine::Key::D);  // and off it again
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("goal_off"), 1);
    Press(engine::Key::E);
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("goal_on"), 2);
    Press(engine::Key::R);  // the board goes down with red on its goal
    ASSERT_TRUE(WaitReady());
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("goal_off"), 1);
    EXPECT_EQ(Started("move"), 3);
}

TEST_F(AudioWiringTest, ARefusedMoveSoundsAndTheOptionsSilenceEffectsAndMusic) {
    // Both pawns on a single row: every move would leave the board.
    Play(LevelImage(3, 1, std::vector<engine::Color>{Red, W, Blue}));
    ASSERT_TRUE(WaitReady());
    Press(engine::Key::E);
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("refused"), 1);
    EXPECT_EQ(Started("move"), 0);

    // The options change their values only (as the options page and the saved options do).
    e.assets().Find<IntValue>(kSFXOnName)->value = 0;
    e.assets().Find<IntValue>(kMusicOnName)->value = 0;
    Press(engine::Key::E);
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("refused"), 1);
    EXPECT_TRUE(device->music.empty());
    e.assets().Find<IntValue>(kMusicOnName)->value = 1;
    runner.AdvanceFrames(2);
    EXPECT_EQ(device->music, std::set<std::string>{"world1"});
    EXPECT_LT(AudioManagerOf(e).musicSource->time(), 0.1f);  // from its beginning
}

TEST_F(AudioWiringTest, TheEffectsOptionSilencesTheGoals) {
    Play(OneMoveEach());
    ASSERT_TRUE(WaitReady());
    e.assets().Find<IntValue>(kSFXOnName)->value = 0;
    Press(engine::Key::E);  // the goal's source plays, on a silent bus
    runner.AdvanceSeconds(1);
    EXPECT_EQ(Started("goal_on"), 0);
    EXPECT_EQ(Started("move"), 0);
}

TEST_F(AudioWiringTest, MenuMusicPageSoundAndAPressSoundForEveryButton) {
    LoadContent();
    NameTheClips();
    GameEvent* page = nullptr;
    e.scenes().Register(0, [&page](engine::Engine& en) {
        BuildAudioManager(en);
        // Pages take the page event when they are built, before the menu's sounds are wired.
        page = en.assets().Find<GameEvent>(kPageChangedName);
        en.CreateObject("play").AddComponent<engine::Button>();
        WireMenuAudio(en);
    });
    e.scenes().LoadImmediately(0);
    runner.AdvanceFrames(2);
    EXPECT_EQ(device->music, std::set<std::string>{"menu"});

    ASSERT_NE(page, nullptr);
    page->Raise();
    runner.AdvanceFrames(1);
    EXPECT_EQ(Started("page"), 1);

    // A button made after the scene was built gets its sound too, and only once.
    auto& later = e.CreateObject("later").AddComponent<engine::Button>();
    runner.AdvanceFrames(2);
    e.FindObjectOfType<engine::Button>()->Press();
    later.Press();
    runner.AdvanceFrames(1);
    EXPECT_EQ(Started("button"), 2);

    // Entering play keeps the one manager, and the music chosen in the menu.
    AudioManager* manager = &AudioManagerOf(e);
    Play(OneMoveEach());
    runner.AdvanceFrames(3);
    EXPECT_EQ(&AudioManagerOf(e), manager);
    EXPECT_EQ(device->music, std::set<std::string>{"menu"});
}

TEST_F(AudioWiringTest, WorldsPlayTheSoundTheirSoundtrackNames) {
    LoadContent();
    ProgressContentLoad progress =
        LoadProgressContent(e, kContent, *content.languages, content.kit->currentLanguage.get());
    ASSERT_NE(progress.kit, nullptr) << progress.error;
    LinkWorldSoundtracks(e);
    int linked = 0;
    for (LevelsList* world : e.assets().All<LevelsList>()) {
        if (world->worldSoundtrackName.empty()) {
            EXPECT_FALSE(world->worldSoundtrack) << world->name();
            continue;
        }
        EXPECT_EQ(world->worldSoundtrack.get(), FindSound(e.assets(), world->worldSoundtrackName))
            << world->name();
        ++linked;
    }
    EXPECT_GE(linked, 3);
    // The saved-data manager's options are the ones the audio follows.
    EXPECT_EQ(BuildAudioManager(e).musicOn.get(), progress.kit->musicOn.get());
    EXPECT_EQ(AudioManagerOf(e).sfxOn.get(), progress.kit->sfxOn.get());
}

}  // namespace
}  // namespace tandem
