#pragma once

#include <vector>

#include "engine/audio/audio_voice.hpp"
#include "engine/subsystem.hpp"

namespace engine {

// What a backend implements to make sound: install it with
// `engine.Install<AudioDevice>(std::make_unique<MyDevice>(...))`. Once a frame, in the render
// stage, after the voices have advanced by the frame's real time, the AudioSystem hands it
// every voice that sounds (paused ones are left out; a voice missing from the list has ended or
// stopped). With no device installed the game runs silent, with the same timing.
class AudioDevice : public Subsystem {
  public:
    virtual void Submit(const std::vector<AudioVoice>& voices) = 0;
};

}  // namespace engine
