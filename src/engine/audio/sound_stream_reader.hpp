#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_stream.hpp"

struct stb_vorbis;

namespace engine {

// One voice's decoding of a SoundStream: it decodes forward only as far as it is asked, and
// keeps only the frames still ahead of the voice, so a playing track holds a few thousand
// frames and the decoder's working memory instead of the whole track.
//
// Frames are counted along the voice's way through the track: when it loops, frame
// `frames() + k` is frame k of the next time round, decoded straight after the last frame of
// this one, so the join has neither gap nor click. A stream that stops decoding before its
// length (damage the checks on opening could not see) plays silence for the rest of that time
// round and notes the problem once.
class SoundStreamReader {
  public:
    explicit SoundStreamReader(std::shared_ptr<const SoundStream> stream);
    ~SoundStreamReader();
    SoundStreamReader(const SoundStreamReader&) = delete;
    SoundStreamReader& operator=(const SoundStreamReader&) = delete;

    // Makes frames `from` to `to` (both included) readable by At: frames before `from` are let
    // go, and the frames up to `to` decoded (past the end of the track only when `loop`). Calls
    // ask for ranges that move forward; a `from` beyond what was decoded seeks there.
    void Cover(int64_t from, int64_t to, bool loop);
    // The sample of `channel` at `frame`; 0 outside what the last Cover made readable.
    float At(int64_t frame, int channel) const {
        if (frame < first_ || frame >= first_ + BufferedFrames()) return 0;
        return buffer_[size_t(frame - first_) * size_t(channels_) + size_t(channel)];
    }

    const SoundStream& stream() const { return *stream_; }
    // The problem met while decoding ("" when none), cleared by the call.
    std::string TakeProblem() { return std::move(problem_); }

  private:
    int64_t BufferedFrames() const { return int64_t(buffer_.size()) / channels_; }
    int64_t BufferEnd() const { return first_ + BufferedFrames(); }
    bool Start();
    // Moves the decoder to the frame the buffer ends with.
    void SeekToBufferEnd();
    void DecodeUntil(int64_t end, bool loop);
    void Append(const float* samples, int64_t frames);
    void AppendSilence(int64_t frames);

    std::shared_ptr<const SoundStream> stream_;
    int channels_;
    std::vector<char> arena_;
    stb_vorbis* vorbis_ = nullptr;
    bool failed_ = false;        // the decoder could not even start: silence throughout
    bool noted_ = false;         // a problem was noted (once a reader)
    std::vector<float> buffer_;  // interleaved frames from first_ on
    int64_t first_ = 0;          // the frame buffer_ starts with
    int64_t lapStart_ = 0;       // the frame the time round being decoded started at
    bool lapSilent_ = false;     // the decoder ran dry in this time round
    std::vector<float> block_;   // what the decoder hands over
    std::string problem_;
};

}  // namespace engine
