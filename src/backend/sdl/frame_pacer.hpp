#pragma once

#include <cstdint>

namespace engine {

// When the desktop's frames run, and how much real time each tells the game. While anything
// changes, frames come at the screen's rate (presenting with vsync waits for the screen; a frame
// that presented nothing, or a swap that does not wait, is paced here). While nothing changes,
// no frame runs: the loop sleeps until input arrives or until the next timed thing is due.
class FramePacer {
  public:
    explicit FramePacer(int refreshHz) : refreshHz_(refreshHz > 0 ? refreshHz : 60) {}

    // Waits before the next frame. `due` is Engine::SecondsUntilNextFrame after the last frame
    // (0: at once; kNeverDue: until input); `swapWaited`: the last frame was presented with a
    // swap that waits for the screen.
    void WaitForNextFrame(double due, bool swapWaited);
    // The real seconds the next frame covers: since the last frame began, at most a third of a
    // second (a stall, a dragged window or a breakpoint, must not make timers and tweens leap),
    // or after an idle wait the time it slept towards what was due. The first frame: 1/60 s.
    float NextFrameSeconds();

  private:
    double SecondsSinceFrameStart() const;

    int refreshHz_;
    uint64_t frameStart_ = 0;
    double longestFrame_ = 0;
};

}  // namespace engine
