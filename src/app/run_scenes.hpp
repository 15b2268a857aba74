#pragma once

#include <functional>

#include "app/command_line.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Drives a run whose first scene `start` builds, in a window or headless, honouring --frames,
// --script and --screenshot either way:
//  - windowed: the desktop backend (real time, sound, gamepads);
//  - headless: fixed 1/60 s frames as fast as they go, the script played into the input; until
//    `finished` holds (when given), else for --frames frames (600 by default) or, with a script,
//    until the script has run;
//  - headless with a screenshot (asked for on the command line or by the script): drawn through
//    the desktop backend on an offscreen context with no sound device, in the same fixed 1/60 s
//    frames; where no such context can be made, one line saying why and exit 2.
// --window WxH sizes the window, the offscreen picture, or the screen a headless run reports.
// Returns the exit status: `status()` once the run ends (0 when not given), or the backend's
// failure.
// Makes a windowed run end one frame after its script's last action, as a headless run does
// (for runs with a script and no --frames that start outside RunScenes).
void EndAfterScript(engine::Engine& engine);

int RunScenes(engine::Engine& engine, const Options& options,
              std::function<void(engine::Engine&)> start, std::function<bool()> finished = {},
              std::function<int()> status = {});

}  // namespace tandem
