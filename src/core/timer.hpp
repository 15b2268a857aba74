#pragma once

#include <functional>
#include <string_view>

#include "engine/component.hpp"

namespace tandem {

// Counts scaled frame time up to `maxTime`, then calls `whenTimerIsDone` (once per frame at
// most). A looping timer starts over from 0 each time it finishes.
class Timer : public engine::Component {
  public:
    static constexpr std::string_view kNoMaxTime =
        "You can't continue a timer when max time is not specified.";

    bool looping = false;
    bool running = false;
    float currentTime = 0;
    float maxTime = 0;  // 0: not specified
    std::function<void()> whenTimerIsDone;

    // Sets the time, action and looping; does not start the timer or touch currentTime.
    void SetupTimer(float countTime, std::function<void()> ActionWhenFinished, bool loop);
    // Counts from 0. An already set maxTime wins over `givenMaxTime`.
    void StartTimer(float givenMaxTime);
    // Runs on from currentTime.
    void ContinueTimer();
    void StopTimer();
    // Back to 0; a looping timer keeps running, any other stops.
    void ResetTimer();

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace tandem
