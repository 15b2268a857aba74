#pragma once

namespace engine {

// The points of the frame at which engine subsystems (input, physics, tweens, the backend's
// renderer) do their work. The full order is in Engine::Frame.
enum class Stage { Input, Physics, Tweens, Render };

// A service owned by the Engine for the whole run and reached through Engine::Get<T>() or
// Engine::Find<T>(). It takes part in the frame through OnStage.
class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void OnStage(Stage /*stage*/) {}
};

}  // namespace engine
