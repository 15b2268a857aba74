#pragma once

namespace engine {

class Engine;

// Puts the headless backend's pieces into `engine`: text measured with fixed metrics, no window,
// no sound device. Tests, tools and headless runs start from this.
void InstallHeadlessBackend(Engine& engine);

}  // namespace engine
