#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;

// The stored key of the player's language (its place in the game's list), which the page's own
// messages follow.
constexpr const char* kStoredLanguageKey = "Lang";

// How the browser run starts.
struct WebOptions {
    std::string canvas = "#canvas";  // the page's canvas, as a CSS selector
    // Where content/ is in the page's file system; its sound files are fetched from the same
    // path beside the page (see WebSoundLoader).
    std::string contentRoot = "/content";
    // The list of pictures the page fetches after the first frame (see WebPictureLoader).
    std::string laterPictures = "/page/later.txt";
    // Builds the first scene once the drawing, text, input and sound are in place.
    std::function<void(Engine&)> start;
};

// Starts the game in the page: a WebGL2 context on the canvas, kept at the canvas's CSS size
// times the device's pixel ratio; the page's input, canvas text, WebAudio; then the browser's
// animation frame calls Engine::Frame once per frame with the real time since the last one.
// The first scene is built once the fonts have loaded. A lost WebGL context stops the frames
// (the game waits where it is) until the browser gives it back, when a new renderer builds
// everything again; the page says so when it does not come back. Returns at once (the browser
// drives the frames from then on): false, with the reason in `error`, when WebGL2 cannot start.
bool RunWeb(Engine& engine, const WebOptions& options, std::string* error);

// The canvas text's faces (canvas_fonts.cpp): made from the preloaded font files at start.
void StartCanvasFonts();
bool CanvasFontsReady();

}  // namespace engine
