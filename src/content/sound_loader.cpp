/*
 * Loads a JSON list of sounds into Sound assets and the audio clips they play. LoadSounds checks
 * the whole list before it creates an asset, so a bad list registers nothing. Clips start without
 * audio data: ClipFor gives a new clip a loader, which calls LoadAudioClip when the clip is first
 * needed. Asset names tie the steps together, since FindSound looks a sound up by the same
 * prefixed name LoadSounds registered.
 */
#include "content/sound_loader.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "audio/sound.hpp"
#include "content/json_file.hpp"
#include "core/json_parse.hpp"
#include "engine/assets.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_decoder.hpp"
#include "engine/file_reader.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"

namespace tandem {
namespace {

// Largest sound file (a few minutes of music as Ogg Vorbis, or a short WAV effect).
constexpr size_t kMaxSoundBytes = 32'000'000;

// Reads a whole file after checking it is an ordinary one within `maxBytes`; returns the
// problem ("" when read).
std::string ReadBytes(const std::string& path, const char* kind, size_t maxBytes,
                      std::string& bytes) {
    engine::FileRead file = engine::ReadCheckedFile(path, {kind, maxBytes, "", ""});
    // Both callers put the path in front themselves, so the printable path and two more characters
    // are cut off here: 12 characters for a path of 10. The min keeps the start within the string,
    // as substr throws when it lies past the end.
    if (!file.bytes)
        return file.error.substr(
            std::min(file.error.size(), engine::PrintablePath(path).size() + 2));
    bytes = std::move(*file.bytes);
    return "";
}

// Carries one checked entry from the first pass of LoadSounds to the second. The volume is
// required, so its 0 is overwritten, while the pitch of 1 stays when the field is absent.
struct SoundEntry {
    std::string name;
    std::vector<std::string> files;  // as written, relative to the list's folder
    float volume = 0;
    float pitch = 1;
};

// The entry's fields, or the problem ("field ..." naming it).
std::string ParseEntry(const std::string& name, const nlohmann::json& value, SoundEntry& entry) {
    std::string where = "sound " + engine::QuotedText(name);
    if (!value.is_object()) return where + " must be an object";
    entry.name = name;
    // Unknown names are refused so that a misspelt "pich" is reported instead of quietly leaving
    // the pitch at 1.
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "clips" && it.key() != "volume" && it.key() != "pitch")
            return where + ": unknown field " + engine::QuotedText(it.key());
    auto clips = value.find("clips");
    if (clips == value.end()) return where + ": field \"clips\" is missing";
    if (!clips->is_array() || clips->empty())
        return where + ": field \"clips\" must be a list of at least one sound file";
    for (const auto& c : *clips) {
        if (!c.is_string() || c.get<std::string>().empty())
            return where + ": field \"clips\" must hold file names";
        entry.files.push_back(c.get<std::string>());
    }
    auto volume = value.find("volume");
    if (volume == value.end()) return where + ": field \"volume\" is missing";
    if (!volume->is_number() || *volume < 0 || *volume > 1)
        return where + ": field \"volume\" must be a number from 0 to 1";
    entry.volume = volume->get<float>();
    auto pitch = value.find("pitch");
    if (pitch != value.end()) {
        // Unlike the volume, the lower end is excluded: 0 is refused, 4 is accepted.
        if (!pitch->is_number() || *pitch <= 0 || *pitch > 4)
            return where + ": field \"pitch\" must be a number above 0 and at most 4";
        entry.pitch = pitch->get<float>();
    }
    return "";
}

// The clip asset of `file`, one however many sounds name it, decoded the first time it plays.
// Null (after one warning) when the file cannot be read; a file that cannot be decoded warns when
// it is first played and stays silent.
engine::AudioClip* ClipFor(engine::Assets& assets, const std::filesystem::path& folder,
                           const std::string& file,
                           std::map<std::string, engine::AudioClip*>& loaded) {
    // Normalising gives "fx/../hit.ogg" and "hit.ogg" the same key, so they share one clip.
    std::string path = (folder / file).lexically_normal().string();
    // The map also remembers null for a file that could not be read, so a second sound naming it
    // brings no second warning.
    auto known = loaded.find(path);
    if (known != loaded.end()) return known->second;
    engine::AudioClip* result = assets.Find<engine::AudioClip>("clip_" + path);
    std::error_code ec;  // only looked at: opening a pipe here would wait for a writer
    if (!result && std::filesystem::is_regular_file(path, ec)) {
        result = &assets.Create<engine::AudioClip>("clip_" + path);
        // The path is captured by value because the loader runs after this function has returned.
        // By then no caller waits for an error, so it goes to the log.
        result->SetLoader([path](engine::AudioClip& clip) {
            std::string error;
            if (!LoadAudioClip(path, clip, &error))
                engine::Log::Warning(error + "; that sound stays silent");
        });
    } else if (!result) {
        engine::Log::Warning("cannot load sound " + path +
                             ": cannot read the file; that sound stays silent");
    }
    loaded[path] = result;
    return result;
}

}  // namespace

bool LoadAudioClip(const std::string& path, engine::AudioClip& clip, std::string* error) {
    // The caller may pass null for `error` and still gets false.
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot load sound " + engine::PrintablePath(path) + ": " + why;
        return false;
    };
    std::string bytes;
    if (std::string problem = ReadBytes(path, "a sound", kMaxSoundBytes, bytes); !problem.empty())
        return fail(problem);
    std::string why;
    if (!engine::FillClip(std::move(bytes), engine::PrintablePath(path), clip, why))
        return fail(why);
    return true;
}

// Registering and looking up both build the name here: "jump" becomes "sound_jump", which cannot
// clash with a "clip_" asset.
std::string SoundAssetName(std::string_view name) {
    return "sound_" + std::string(name);
}

Sound* FindSound(const engine::Assets& assets, std::string_view name) {
    return assets.Find<Sound>(SoundAssetName(name));
}

SoundsLoad LoadSounds(engine::Assets& assets, const std::string& path) {
    auto fail = [&](const std::string& problem) {
        SoundsLoad load;
        load.error = engine::PrintablePath(path) + ": " + problem;
        return load;
    };
    std::string bytes;
    if (std::string problem = ReadBytes(path, "a content file", kMaxJsonFileBytes, bytes);
        !problem.empty())
        return fail(problem);
    JsonParse parse = ParseJsonText(bytes);
    if (!parse.json) return fail(parse.problem);
    const nlohmann::json& doc = *parse.json;
    if (!doc.is_object()) return fail("is not a JSON object of sound names to sounds");
    // First pass: the first problem returns from here, while nothing has been created yet.
    std::vector<SoundEntry> entries;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        SoundEntry entry;
        std::string problem = ParseEntry(it.key(), it.value(), entry);
        if (!problem.empty()) return fail(problem);
        // Loading the same list twice into one store ends here with an error, before a second
        // asset of that name is made.
        if (assets.Find(SoundAssetName(entry.name)))
            return fail("sound " + engine::QuotedText(entry.name) + " is already loaded");
        entries.push_back(std::move(entry));
    }
    SoundsLoad load;
    load.ok = true;
    // For "audio/sounds.json" the folder is "audio", so "hit.ogg" is read from "audio/hit.ogg".
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::map<std::string, engine::AudioClip*> loaded;
    for (const SoundEntry& entry : entries) {
        auto& sound = assets.Create<Sound>(SoundAssetName(entry.name));
        sound.volume = entry.volume;
        sound.pitch = entry.pitch;
        // An unreadable file is left out, so a sound may end with fewer clips than files, or with
        // none. A file listed twice is added twice.
        for (const std::string& file : entry.files)
            if (engine::AudioClip* clip = ClipFor(assets, folder, file, loaded))
                sound.clips.emplace_back(clip);
        load.sounds[entry.name] = &sound;
    }
    return load;
}

}  // namespace tandem
