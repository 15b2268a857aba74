#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// An Ogg Vorbis stream kept encoded, to be decoded as it plays (see SoundStreamReader): a long
// track costs its file's size rather than its decoded samples, and starting it decodes nothing.
// Immutable once opened, so voices on any thread may share it.
class SoundStream {
    struct Key {
        explicit Key() = default;
    };

  public:
    // Made only by Open.
    explicit SoundStream(Key) {}

    // Checks that `bytes` hold a whole Ogg Vorbis stream (readable headers, every page complete,
    // the last one marked as the stream's end) and reads its shape. `name` (the file) is kept
    // for the messages of whoever plays it. Null with the problem in `why` otherwise.
    static std::shared_ptr<const SoundStream> Open(std::string bytes, std::string name,
                                                   std::string& why);

    const std::string& bytes() const { return bytes_; }
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / sampleRate_; }

  private:
    std::string bytes_;
    std::string name_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
};

}  // namespace engine
