#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class Assets;
}  // namespace engine

namespace tandem {

class Sound;

// Reads one sound file (WAV or Ogg Vorbis) into `clip`: decoded now, or for a long Ogg Vorbis
// track checked now and decoded as it plays (engine::FillClip). On failure returns false with
// "cannot load sound FILE: problem" in `error` and leaves the clip as it was.
bool LoadAudioClip(const std::string& path, engine::AudioClip& clip, std::string* error);

struct SoundsLoad {
    bool ok = false;
    std::map<std::string, Sound*> sounds;  // by the name in the file
    std::string error;                     // "FILE: problem" when not ok
};

// Reads a sounds list: a JSON object of sound name to {"clips": [file, ...], "volume": 0..1,
// "pitch": above 0 (optional, 1)}, the files relative to the list's folder. Registers one Sound
// asset per entry (named by SoundAssetName) and one clip asset per distinct file, decoded the
// first time it is played (AudioClip::Prepare). A mistyped field is an error naming the file and
// the field, and nothing is registered. A clip file that cannot be read is one warning naming the
// file now, one that cannot be decoded one warning when it is first played; either way its sound
// plays nothing in its place.
SoundsLoad LoadSounds(engine::Assets& assets, const std::string& path);

// The asset name of the sound called `name` in the sounds list.
std::string SoundAssetName(std::string_view name);
// The loaded sound called `name`, or null.
Sound* FindSound(const engine::Assets& assets, std::string_view name);

}  // namespace tandem
