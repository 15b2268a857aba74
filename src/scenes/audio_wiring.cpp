#include "scenes/audio_wiring.hpp"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "audio/audio_manager.hpp"
#include "audio/sound.hpp"
#include "content/board_kit.hpp"
#include "content/sound_loader.hpp"
#include "core/game_event.hpp"
#include "core/game_event_listener.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/canvas/button.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "progress/levels_list.hpp"
#include "scenes/scene_wiring.hpp"

namespace tandem {
namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

constexpr std::string_view kMasterMixer = "mixer_master";
constexpr std::string_view kEffectsMixer = "mixer_effects";
// The loop that plays when a scene starts play without anything having asked for music (a level
// played on its own).
constexpr std::string_view kFallbackMusic = "world1";

IntValue& Option(Engine& e, std::string_view name) {
    if (IntValue* found = e.assets().Find<IntValue>(name)) return *found;
    IntValue& option = e.assets().Create<IntValue>(std::string(name));
    option.value = 1;
    return option;
}

// Plays the sound called `name` (if it was loaded) as an effect.
std::function<void()> Effect(Engine& e, std::string_view name) {
    Ref<Sound> sound = FindSound(e.assets(), name);
    Engine* engine = &e;
    return [engine, sound] {
        if (sound) AudioManagerOf(*engine).PlaySFX(sound.get());
    };
}

// Lives with the audio manager. Applies the music option when its value changes, keeps the
// effects bus (the goals' sounds) silent while effects are off, and gives each button, in
// whatever scene, its press sound once.
class AudioUpkeep : public engine::Component {
  public:
    Ref<AudioManager> manager;
    Ref<engine::AudioMixerGroup> effects;
    std::function<void()> pressSound;

  protected:
    void LateUpdate() override {
        if (AudioManager* m = manager.get()) {
            if (m->MusicEnabled() != musicWasOn_) m->AudioOptionsUpdated();
            musicWasOn_ = m->MusicEnabled();
            if (effects) effects->volume = m->EffectsEnabled() ? 1.0f : 0.0f;
        }
        GiveButtonsTheirSound();
    }

  private:
    bool musicWasOn_ = true;
    void GiveButtonsTheirSound() {
        // Only a newly added component can be a button without its sound yet.
        if (engine().componentsAdded() == componentsSeen_) return;
        componentsSeen_ = engine().componentsAdded();
        std::erase_if(wired_,
                      [this](const std::pair<const engine::Button*, Ref<engine::Button>>& w) {
                          if (w.second) return false;
                          known_.erase(w.first);
                          return true;
                      });
        for (engine::Button* button : engine().FindObjectsOfType<engine::Button>(true)) {
            if (!known_.insert(button).second) continue;
            wired_.emplace_back(button, button);
            button->onClick.authored.Add(pressSound);
        }
    }

    uint64_t componentsSeen_ = 0;
    std::unordered_set<const engine::Button*> known_;
    std::vector<std::pair<const engine::Button*, Ref<engine::Button>>> wired_;
};

// Starts the fallback loop at the end of the scene's first frame, unless music was asked for.
class FallbackMusic : public engine::Component {
  public:
    Ref<Sound> music;

  protected:
    void LateUpdate() override {
        SetEnabled(false);
        AudioManager* manager = FindLive<AudioManager>(engine());
        if (manager && !manager->themeSound && music) manager->PlayMusic(music.get());
    }
};

}  // namespace

AudioManager& BuildAudioManager(Engine& e) {
    if (AudioManager* live = FindLive<AudioManager>(e)) return *live;
    SceneObject& object = e.CreateObject("Audio Manager");
    // Fields are in place before the manager wakes, however the caller builds its scene.
    object.SetActive(false);
    auto& manager = object.AddComponent<AudioManager>();
    manager.mixer = &FindOrCreate<engine::AudioMixerGroup>(e, kMasterMixer);
    manager.musicOn = &Option(e, kMusicOnName);
    manager.sfxOn = &Option(e, kSFXOnName);
    e.Get<LiveComponent<AudioManager>>().Set(&manager);
    auto& upkeep = object.AddComponent<AudioUpkeep>();
    upkeep.manager = &manager;
    upkeep.effects = &FindOrCreate<engine::AudioMixerGroup>(e, kEffectsMixer);
    upkeep.pressSound = Effect(e, "button");
    // The page event exists from here on, so pages built before the menu's sounds are wired
    // can already hold it.
    FindOrCreate<GameEvent>(e, kPageChangedName);
    object.SetActive(true);
    return manager;
}

void LinkWorldSoundtracks(Engine& e) {
    for (LevelsList* world : e.assets().All<LevelsList>())
        if (!world->worldSoundtrack && !world->worldSoundtrackName.empty())
            world->worldSoundtrack = FindSound(e.assets(), world->worldSoundtrackName);
}

void WireLevelAudio(Engine& e, BoardKit& kit) {
    BuildAudioManager(e);
    LinkWorldSoundtracks(e);
    kit.goalSound = FindSound(e.assets(), "goal_on");
    kit.effectsMixer = &FindOrCreate<engine::AudioMixerGroup>(e, kEffectsMixer);

    SceneObject& host = e.CreateObject("Level Sounds");
    host.AddComponent<FallbackMusic>().music = FindSound(e.assets(), kFallbackMusic);
    Listen(host, kit.playerStartedMoving, Effect(e, "move"));
    Listen(host, kit.playerCantMove, Effect(e, "refused"));
    Listen(host, kit.sfxWinEvent, Effect(e, "win"));
    Listen(host, kit.sfxWinEventPerfect, Effect(e, "win_perfect"));
    // A pawn stepping off its goal sounds; a board taken down under the pawns does not.
    auto moving = std::make_shared<bool>(false);
    Listen(host, kit.playerStartedMoving, [moving] { *moving = true; });
    for (const Ref<GameEvent>& done : {kit.playerStep, kit.flowBusy, kit.levelReady})
        Listen(host, done, [moving] { *moving = false; });
    auto goalOff = Effect(e, "goal_off");
    for (const Ref<GameEvent>& off : {kit.redOffGoal, kit.blueOffGoal})
        Listen(host, off, [moving, goalOff] {
            if (*moving) goalOff();
        });
}

void WireMenuAudio(Engine& e) {
    AudioManager& manager = BuildAudioManager(e);
    manager.PlayMusic(FindSound(e.assets(), "menu"));
    SceneObject& host = e.CreateObject("Menu Sounds");
    Listen(host, &FindOrCreate<GameEvent>(e, kPageChangedName), Effect(e, "page"));
}

}  // namespace tandem
