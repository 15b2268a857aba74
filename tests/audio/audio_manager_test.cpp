/*
 * Checks how sounds pick clips and how the manager plays them: music fading over between two
 * sources, effects placed by pan, and options that switch either off. The fixture builds an
 * engine, a recording device and one awake manager; a test then asks for tracks and lets simulated
 * frames pass. Results are read in two places: the sources, which change within a call, and the
 * voices recorded for the last frame, which need a frame to have run. The manager lives for the
 * whole test, so its theme and the roles of its sources carry over between steps.
 */
#include "audio/audio_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "audio/sound.hpp"
#include "backend/headless/headless_runner.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace tandem {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// Keeps what the mixer would be handed in the last frame.
struct RecordingDevice : engine::AudioDevice {
    // Replaced on each submit, not added to, so a test must run a frame after a change before it
    // reads this.
    std::vector<engine::AudioVoice> last;
    void Submit(const std::vector<engine::AudioVoice>& voices) override { last = voices; }
};

// At 50 frames a second, the two-second fade takes 100 frames; the frame counts in the fade tests
// rest on this.
constexpr float kStep = 1.0f / 50.0f;

// Member order matters: the runner and the assets need the engine, and MakeManager reads the mixer
// and both options, so the manager has to be initialised last.
struct AudioManagerTest : ::testing::Test {
    engine::Engine e;
    engine::HeadlessRunner runner{e, kStep};
    RecordingDevice& device = e.Install<engine::AudioDevice>(std::make_unique<RecordingDevice>());
    IntValue& musicOn = e.assets().Create<IntValue>("MusicOn");
    IntValue& sfxOn = e.assets().Create<IntValue>("SFXOn");
    engine::AudioMixerGroup& mixer = e.assets().Create<engine::AudioMixerGroup>("Master");
    AudioManager& manager = MakeManager("Audio Manager");

    AudioManagerTest() {
        // This runs after the manager has woken. It holds pointers to the two options, so later
        // changes to their values reach it without setting it up again.
        musicOn.value = 1;
        sfxOn.value = 1;
    }

    AudioManager& MakeManager(const char* name) {
        auto& object = e.CreateObject(name);
        object.SetActive(false);  // fields are authored before the manager wakes
        auto& m = object.AddComponent<AudioManager>();
        m.mixer = &mixer;
        m.musicOn = &musicOn;
        m.sfxOn = &sfxOn;
        object.SetActive(true);
        return m;
    }

    // A sound of `clips` silent clips of ten seconds each.
    Sound& MakeSound(const std::string& name, int clips, float volume = 0.5f, float pitch = 1) {
        auto& s = e.assets().Create<Sound>(name);
        // Each clip gets its index in its name, and 1000 samples in one channel at 100 a second
        // make the ten seconds.
        for (int i = 0; i < clips; ++i)
            s.clips.emplace_back(&e.assets().Create<AudioClip>(name + "_clip" + std::to_string(i),
                                                               std::vector<float>(1000), 1, 100));
        s.volume = volume;
        s.pitch = pitch;
        return s;
    }

    // Plays `from`, then asks for `to` and lets `seconds` pass.
    void PlayThenAskFor(Sound& from, Sound& to, float seconds) {
        manager.PlayMusic(&from);
        // Lets the first track be heard before the second is asked for, so the request meets
        // playing music and has to fade.
        runner.AdvanceFrames(2);
        manager.PlayMusic(&to);
        runner.AdvanceSeconds(seconds);
    }

    AudioSource& first() { return *manager.musicSource; }
    AudioSource& second() { return *manager.musicSource2; }
    // Music voices the mixer hears in the last frame, as the clips they play.
    std::vector<const AudioClip*> MusicHeard() const {
        // Looping tells music from effects here: the two music sources loop, while effects play
        // once. The list is empty when the last frame had no music.
        std::vector<const AudioClip*> heard;
        for (const auto& v : device.last)
            if (v.loop) heard.push_back(v.clip);
        return heard;
    }
};

TEST(SoundTest, GetClipNeverRepeatsAndCopesWithOneOrNoClip) {
    engine::Engine e;
    auto make = [&](const char* name, int count) -> Sound& {
        auto& s = e.assets().Create<Sound>(name);
        for (int i = 0; i < count; ++i)
            s.clips.emplace_back(&e.assets().Create<AudioClip>(name + std::to_string(i)));
        return s;
    };
    Sound& none = make("none", 0);
    EXPECT_EQ(none.GetClip(), nullptr);
    Sound& one = make("one", 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetClip(), one.clips[0].get());
    // A single clip is returned without a draw being noted, so the index keeps its starting value.
    EXPECT_EQ(one.lastRandom, -1);

    // Two clips are the tightest case, as never repeating then means strict alternation. With
    // three, one clip could stay unseen for 200 draws only if the other two alternated throughout.
    for (int count : {2, 3}) {
        Sound& s = make(count == 2 ? "two" : "three", count);
        std::set<const AudioClip*> seen;
        const AudioClip* previous = nullptr;
        for (int i = 0; i < 200; ++i) {
            const AudioClip* c = s.GetClip();
            EXPECT_NE(c, previous) << count << " clips, draw " << i;
            EXPECT_EQ(c, s.clips[s.lastRandom].get());
            seen.insert(c);
            previous = c;
        }
        EXPECT_EQ(seen.size(), size_t(count));
    }
}

TEST_F(AudioManagerTest, MakesFiveSourcesOnTheMixerAndASecondManagerGoesAway) {
    std::vector<AudioSource*> sources = manager.gameObject().GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 5u);
    std::vector<AudioSource*> named = {&first(), &second(), manager.sfxSourceRight.get(),
                                       manager.sfxSourceMiddle.get(), manager.sfxSourceLeft.get()};
    // Compares order as well as identity: the two music sources come first, then right, middle and
    // left.
    EXPECT_EQ(sources, named);
    for (AudioSource* s : sources) EXPECT_EQ(s->outputAudioMixerGroup.get(), &mixer);
    EXPECT_TRUE(first().loop && second().loop);
    EXPECT_FALSE(manager.sfxSourceMiddle->loop);

    // A Ref turns false once its component is destroyed, which a plain reference to the second
    // manager could not show.
    engine::Ref<AudioManager> copy(&MakeManager("Second"));
    runner.AdvanceFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(&AudioManagerOf(e), &manager);
}

TEST_F(AudioManagerTest, AMissingManagerIsMadeWithAWarningAndTreatsItsOptionsAsOn) {
    // From here on the fixture's manager is gone, so this test must not use it, nor first() and
    // second(), which go through it.
    manager.gameObject().Destroy();
    runner.AdvanceFrames(1);
    engine::LogCapture log;
    AudioManager& spawned = AudioManagerOf(e);
    EXPECT_EQ(log.Count(AudioManager::kSpawnedWarning), 1u);
    EXPECT_EQ(spawned.gameObject().name, AudioManager::kSpawnedName);
    EXPECT_EQ(&AudioManagerOf(e), &spawned);
    EXPECT_EQ(log.Count(AudioManager::kSpawnedWarning), 1u);
    // With no option assets assigned, the playing checked below shows that a null option counts as
    // on.
    EXPECT_FALSE(spawned.musicOn || spawned.sfxOn || spawned.mixer);

    Sound& theme = MakeSound("theme", 1);
    Sound& click = MakeSound("click", 1);
    spawned.PlayMusic(&theme);
    spawned.PlaySFX(&click);
    EXPECT_TRUE(spawned.IsMusicPlaying());
    EXPECT_TRUE(spawned.sfxSourceMiddle->isPlaying());
    spawned.AudioOptionsUpdated();  // music on: goes on as it was
    EXPECT_TRUE(spawned.musicSource->isPlaying());
}

TEST_F(AudioManagerTest, FirstTrackStartsAtOnceAndTheSameTrackChangesNothing) {
    // Volume and pitch differ from the helper's defaults of 0.5 and 1, so the checks prove that
    // they come from the sound.
    Sound& theme = MakeSound("theme", 1, 0.4f, 1.25f);
    manager.PlayMusic(&theme);
    EXPECT_TRUE(first().isPlaying());
    EXPECT_EQ(first().clip.get(), theme.clips[0].get());
    EXPECT_FLOAT_EQ(first().volume(), 0.4f);
    EXPECT_FLOAT_EQ(first().pitch(), 1.25f);
    runner.AdvanceSeconds(1);
    float at = first().time();
    manager.PlayMusic(&theme);
    EXPECT_FALSE(manager.IsFading());
    runner.AdvanceFrames(1);
    EXPECT_GT(first().time(), at);  // not restarted
    EXPECT_FALSE(second().isPlaying());
}

TEST_F(AudioManagerTest, ANewTrackStartsOnlyAfterTheOldOneHasFadedOut) {
    Sound& a = MakeSound("a", 1);
    Sound& b = MakeSound("b", 1, 0.7f);
    manager.PlayMusic(&a);
    runner.AdvanceFrames(2);
    manager.PlayMusic(&b);
    float previous = first().volume();
    bool decreasing = true;
    // 99 frames of 0.02 seconds reach 1.98 seconds, and the two frames after the loop reach 2.02,
    // so the change of track is pinned to within a frame or so of the two-second mark.
    for (int i = 0; i < 99; ++i) {  // just short of the two seconds
        runner.AdvanceFrames(1);
        decreasing = decreasing && first().volume() <= previous;
        previous = first().volume();
        EXPECT_EQ(MusicHeard().size(), 1u) << "frame " << i;
    }
    EXPECT_TRUE(decreasing);
    EXPECT_FALSE(second().isPlaying());
    runner.AdvanceFrames(2);
    EXPECT_FALSE(first().isPlaying());
    // The faded source is left at zero volume, so its next track has to set the volume again; the
    // way back below checks that.
    EXPECT_FLOAT_EQ(first().volume(), 0);
    EXPECT_TRUE(second().isPlaying());
    EXPECT_FLOAT_EQ(second().volume(), 0.7f);
    EXPECT_EQ(second().clip.get(), b.clips[0].get());

    // And back again, from the second source to the first.
    manager.PlayMusic(&a);
    runner.AdvanceSeconds(2.1f);
    EXPECT_TRUE(first().isPlaying());
    EXPECT_FALSE(second().isPlaying());
    EXPECT_FLOAT_EQ(first().volume(), 0.5f);
}

TEST_F(AudioManagerTest, OnlyTheLastRequestedTrackStartsWhenTracksFollowEachOther) {
    Sound& a = MakeSound("a", 1);
    Sound& b = MakeSound("b", 1);
    Sound& c = MakeSound("c", 1);
    // One second is halfway through the fade, so a is still sounding and b has not started when c
    // is asked for.
    PlayThenAskFor(a, b, 1);
    manager.PlayMusic(&c);  // b's fade-over is dropped; a fades on from where it was
    EXPECT_LT(first().volume(), 0.5f);
    // 120 frames are 2.4 seconds, longer than a whole fade. A frame without music is allowed, but
    // two tracks at once or any sound of b is not.
    for (int i = 0; i < 120; ++i) {
        runner.AdvanceFrames(1);
        ASSERT_LE(MusicHeard().size(), 1u) << "frame " << i;
        for (const AudioClip* heard : MusicHeard()) EXPECT_NE(heard, b.clips[0].get());
    }
    EXPECT_EQ(MusicHeard(), std::vector<const AudioClip*>{c.clips[0].get()});

    // Asking for the fading track again keeps it, back at its volume.
    manager.PlayMusic(&a);
    runner.AdvanceSeconds(0.5f);
    // Here c is the fading track and a the waiting one, so this request cancels the change; three
    // seconds later c must still be on the second source at full volume.
    manager.PlayMusic(&c);
    runner.AdvanceSeconds(3);
    EXPECT_EQ(MusicHeard(), std::vector<const AudioClip*>{c.clips[0].get()});
    EXPECT_FLOAT_EQ(manager.musicSource2->volume(), 0.5f);
}

TEST_F(AudioManagerTest, MusicOffPausesAndMusicOnRestartsTheThemeFromItsBeginning) {
    Sound& a = MakeSound("a", 1);
    Sound& b = MakeSound("b", 1);
    struct Case {
        const char* name;
        bool onSecondSource;  // the theme plays on the second source when music goes off
        bool offDuringFade;
    };
    // The cases share one manager, so each starts from the state the previous one left.
    for (Case c : {Case{"first source", false, false}, Case{"second source", true, false},
                   Case{"during a fade-over", false, true}}) {
        manager.PlayMusic(&a);
        runner.AdvanceSeconds(3);
        if (c.onSecondSource || c.offDuringFade) {
            manager.PlayMusic(&b);
            // One second stops in the middle of the two-second fade, and three seconds let it
            // finish with b on the second source.
            runner.AdvanceSeconds(c.offDuringFade ? 1.0f : 3.0f);
        }
        musicOn.value = 0;
        manager.AudioOptionsUpdated();
        EXPECT_FALSE(manager.IsMusicPlaying()) << c.name;
        runner.AdvanceSeconds(3);  // a dropped fade-over never starts its track
        EXPECT_FALSE(manager.IsMusicPlaying()) << c.name;
        EXPECT_TRUE(MusicHeard().empty()) << c.name;

        musicOn.value = 1;
        manager.AudioOptionsUpdated();
        runner.AdvanceFrames(1);
        // In the fade case b had not started yet, but it was the last track asked for, so it is
        // the theme that comes back.
        Sound& theme = c.onSecondSource || c.offDuringFade ? b : a;
        EXPECT_EQ(MusicHeard(), std::vector<const AudioClip*>{theme.clips[0].get()}) << c.name;
        // The restart uses the first source even when the theme was on the second one before.
        EXPECT_TRUE(first().isPlaying()) << c.name;
        // One frame has passed, so the time is about 0.02 seconds; a resumed track would stand
        // further in.
        EXPECT_LT(first().time(), 0.1f) << c.name;
        EXPECT_FLOAT_EQ(first().volume(), 0.5f) << c.name;
        // Silences both sources so that the next case's first track starts at once instead of
        // fading over.
        first().Stop();
        second().Stop();
    }
}

TEST_F(AudioManagerTest, MusicOnLeavesMusicPlayingOnTheSecondSourceAlone) {
    Sound& a = MakeSound("a", 1);
    Sound& b = MakeSound("b", 1);
    PlayThenAskFor(a, b, 3);
    ASSERT_TRUE(second().isPlaying());
    float at = second().time();
    // The option is still on and the first source is silent. A check of that source alone would
    // start the theme a second time, so the second one has to count as well.
    manager.AudioOptionsUpdated();
    runner.AdvanceFrames(1);
    EXPECT_GT(second().time(), at);
    EXPECT_FALSE(first().isPlaying());
}

TEST_F(AudioManagerTest, MusicAskedForWhileOffIsRememberedAndPlaysWhenSwitchedOn) {
    musicOn.value = 0;
    Sound& theme = MakeSound("theme", 1);
    manager.PlayMusic(&theme);
    EXPECT_FALSE(manager.IsMusicPlaying());
    // The request is kept as the theme although nothing sounds, and switching the option on plays
    // it from there.
    EXPECT_EQ(manager.themeSound.get(), &theme);
    musicOn.value = 1;
    manager.AudioOptionsUpdated();
    EXPECT_TRUE(first().isPlaying());
    EXPECT_EQ(first().clip.get(), theme.clips[0].get());
}

TEST_F(AudioManagerTest, EffectsFollowThePanTheOptionAndTheirClips) {
    Sound& click = MakeSound("click", 1, 0.3f, 1.5f);
    // A pan holds for one effect only: the first click goes left and the second, with the pan back
    // at zero, to the middle.
    manager.AdjustPan(-1);
    manager.PlaySFX(&click);
    manager.PlaySFX(&click);
    EXPECT_TRUE(manager.sfxSourceLeft->isPlaying());
    EXPECT_FLOAT_EQ(manager.sfxSourceLeft->panStereo(), -1);
    EXPECT_FLOAT_EQ(manager.sfxSourceLeft->pitch(), 1.5f);
    EXPECT_TRUE(manager.sfxSourceMiddle->isPlaying());
    EXPECT_FLOAT_EQ(manager.sfxSourceMiddle->panStereo(), 0);
    EXPECT_FALSE(manager.sfxSourceRight->isPlaying());
    // Voices reach the device only when a frame runs; the two expected are the left and the middle
    // click.
    runner.AdvanceFrames(1);
    ASSERT_EQ(device.last.size(), 2u);
    EXPECT_FLOAT_EQ(device.last[0].volume, 0.3f);

    // Any size of pan is accepted by the choice of source: 5 still gives the right one.
    EXPECT_EQ(manager.PickSFXSource(5), manager.sfxSourceRight.get());
    Sound& silent = MakeSound("silent", 0);
    manager.AdjustPan(3);
    manager.PlaySFX(&silent);  // a sound whose files failed: nothing, and the pan is spent
    EXPECT_EQ(manager.panSFX, 0);
    EXPECT_FALSE(manager.sfxSourceRight->isPlaying());

    sfxOn.value = 0;
    // The earlier click lasts for seconds and would still be playing, which would hide whether the
    // switched-off option stopped the new one.
    manager.sfxSourceMiddle->Stop();
    manager.PlaySFX(&click);
    EXPECT_FALSE(manager.sfxSourceMiddle->isPlaying());
}

}  // namespace
}  // namespace tandem
