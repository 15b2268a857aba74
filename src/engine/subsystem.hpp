#pragma once

#include <limits>

namespace engine {

// The points of the frame at which engine subsystems (input, physics, tweens, the backend's
// renderer) do their work. The full order is in Engine::Frame.
enum class Stage { Input, Physics, Tweens, Render };

// "Nothing is due until something from outside (input) arrives": see SecondsUntilDue.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();

// A service owned by the Engine for the whole run and reached through Engine::Get<T>() or
// Engine::Find<T>(). It takes part in the frame through OnStage.
class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void OnStage(Stage /*stage*/) {}
    // After a frame: in how many real seconds this subsystem next has something to do by itself
    // (0: in the very next frame; kNeverDue: only once input arrives). A backend that can sleep
    // between frames sleeps until the earliest of these (see Engine::SecondsUntilNextFrame).
    virtual double SecondsUntilDue() const { return kNeverDue; }
};

}  // namespace engine
