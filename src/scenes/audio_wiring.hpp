#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace tandem {

class AudioManager;
struct BoardKit;

// Names of the shared assets the audio meets the rest of the game through.
// The music and effects options (IntValue, 0 off), as the saved-data manager names them.
inline constexpr std::string_view kMusicOnName = "Music";
inline constexpr std::string_view kSFXOnName = "SFX";
// GameEvent the menu raises when it slides to another page (plays the page sound); it exists
// once BuildAudioManager has run.
inline constexpr std::string_view kPageChangedName = "PageChanged";

// The run's audio manager: made the first time, on an object that survives scene loads, with the
// game's mixer and the music and effects options (the shared integers above, made on when no one
// has made them yet). It follows the music option whenever its value changes (options page,
// saved options loaded), keeps the goals' effects bus in step with the effects option, and gives
// every button of every scene its press sound.
AudioManager& BuildAudioManager(engine::Engine& engine);

// Gives each world the sound its soundtrack names (a world's `worldSoundtrack` is then a Sound).
void LinkWorldSoundtracks(engine::Engine& engine);

// The play scene's sounds (and the worlds' soundtracks linked, as above): a move, a refused move, a
// goal left during a move, a win and a win within the optimum; goals sound through the kit's goal
// sound. When nothing has asked for music by the end of the first frame, the first world's loop
// plays.
void WireLevelAudio(engine::Engine& engine, BoardKit& kit);

// The menu scene's sounds: the menu loop and the page sound.
void WireMenuAudio(engine::Engine& engine);

}  // namespace tandem
