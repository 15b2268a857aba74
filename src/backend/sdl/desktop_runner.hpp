#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/input_source.hpp"

namespace engine {

class Engine;

// How the desktop run goes: the window, how long it runs and what it records.
struct DesktopOptions {
    std::string title = "Tandem";
    int width = 540;  // portrait; the 1080 x 1920 canvas is scaled to fit
    int height = 960;
    bool fullscreen = false;
    std::optional<int> frames;  // run this many frames, then end
    // Each frame advances the game by this many seconds, as fast as frames go, whatever time
    // they take (offscreen runs: the same frames, and so the same picture, as a headless run).
    std::optional<float> fixedStep;
    // Drawn into SDL's offscreen window (an EGL context, no display): a failure to start says
    // that a picture cannot be drawn offscreen, and why.
    bool offscreen = false;
    std::optional<std::string> screenshot;  // write the last frame here as a PNG
    std::optional<std::string> script;      // an input script to play (see InputScriptPlayer)
    // Safe-area insets the window pretends to have (a desktop screen has none), to look at
    // how the game keeps clear of a phone's notch and home bar.
    ScreenInsets safeArea;
    // Builds the first scene once the window, renderer, text, input and sound are in place.
    std::function<void(Engine&)> start;
};

// The line printed when no windowing system can be reached.
inline constexpr const char* kNoDisplayMessage =
    "no display: run under xvfb-run, or use --headless";

// Runs the game in a window until it is closed, the game quits or the frame count is reached:
// real frame time, vsync (or pacing to the screen's rate without it); a frame that shows
// nothing new presents nothing, and while nothing changes by itself no frame runs at all (the
// loop sleeps until input or the next timed thing, see Engine::SecondsUntilNextFrame; a run of
// --frames N runs its frames at the screen's rate, drawing only those that change); F11 toggles
// fullscreen,
// F12 saves a screenshot into the user's pictures folder. Ends with Engine::Shutdown, every
// object disabled and destroyed in order while the window still exists. Returns the process's
// exit status: 0 on success; 1, with one line on stderr, when there is no display or the window
// or renderer cannot start; 2 when the script is unsound or a screenshot (--screenshot, or the
// script's) cannot be written, naming the file and the reason. F12's pictures are the player's:
// a failure there is a warning and the run goes on.
int RunDesktop(Engine& engine, const DesktopOptions& options);

}  // namespace engine
