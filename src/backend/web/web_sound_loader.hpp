#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/ref.hpp"

namespace engine {

class Assets;

// The browser build's sounds arrive after the first frame: the page's file system holds only
// empty stand-ins for the sound files (so the sound lists load as on the desktop), and the page
// fetches each file beside it.
//
// TakeOver gives every clip of a content sound file a loader of its own: a clip that a source
// starts before its sound has arrived waits, silent and at its start, and plays from there once
// Poll hands the sound over; a sound that cannot be fetched or decoded stays silent with one
// warning naming the file. Fetched files wait in the page until a source first starts them and
// are then read as on the desktop (engine::FillClip): a music track is kept encoded and decoded
// as the mixer plays it, a short sound decoded then, so only the sounds played take the game's
// memory, and a track's samples never all at once.
class WebSoundLoader {
  public:
    // `root` is the content folder as the game names it ("/content"); its files are fetched
    // from the same path relative to the page.
    WebSoundLoader(Assets& assets, std::string root);

    void TakeOver();
    // Starts every fetch (call once the first frame is drawn).
    void Fetch();
    // Hands the sounds that arrived since the last call to the clips waiting for them; true
    // when it handed one over (a voice that waited starts: a frame is due).
    bool Poll();

  private:
    struct Entry {
        Ref<AudioClip> clip;
        bool waiting = false;  // a source started the clip before its sound arrived
        bool done = false;     // arrived or failed
        bool arrived = false;  // fetched and still in the page, waiting to be handed over
    };
    void Load(const std::string& path, AudioClip& clip);

    Assets& assets_;
    std::string root_;
    std::map<std::string, Entry> entries_;  // by file path
    bool fetching_ = false;
};

}  // namespace engine
