#include "backend/web/web_runner.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "backend/web/web_audio_device.hpp"
#include "backend/web/web_input_source.hpp"
#include "backend/web/web_picture_loader.hpp"
#include "backend/web/web_renderer.hpp"
#include "backend/web/web_sound_loader.hpp"
#include "backend/web/web_text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/jobs.hpp"
#include "engine/log.hpp"
#include "engine/storage/key_value_store.hpp"

// The page's safe-area insets in CSS pixels (left, bottom, right, top), read from a hidden
// element padded by them: the page asks for the whole screen (viewport-fit=cover).
// clang-format off
EM_JS(void, tandem_safe_area, (double* out), {
    let probe = Module.tandemSafeAreaProbe;
    if (!probe) {
        probe = document.createElement("div");
        probe.style.cssText = "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) " +
            "env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
        Module.tandemSafeAreaProbe = probe;
    }
    const style = getComputedStyle(probe);
    const sides = [style.paddingLeft, style.paddingBottom, style.paddingRight, style.paddingTop];
    for (let i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = parseFloat(sides[i]) || 0;
});
// clang-format on

namespace engine {
namespace {

// As on the desktop: a stall (a tab in the background) must not make timers and tweens leap.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
constexpr double kFirstFrameSeconds = 1.0 / 60.0;
// Waking a little late from a timed wait still counts as the wait.
constexpr double kWakeSlack = 0.05;

struct WebRun {
    Engine* engine = nullptr;
    WebOptions options;
    WebInputSource* input = nullptr;
    WebRenderer* renderer = nullptr;
    std::unique_ptr<WebPictureLoader> pictures;
    std::unique_ptr<WebSoundLoader> sounds;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool contextLost = false;  // no frames run until the context is back
    std::string canvas;
    int width = 0, height = 0;  // the drawing buffer's pixels
    double last = 0;
    // Frames on demand: the page's animation frames run the game only when something is due
    // (at `dueAt`, in seconds of emscripten_get_now, infinite until input) or input came in.
    double dueAt = 0;
    double longestFrame = kMaxFrameSeconds;  // a planned wait counts whole in the next frame
    bool started = false;
};

// The insets in drawing-buffer pixels.
ScreenInsets SafeArea(double ratio) {
    double css[4] = {0, 0, 0, 0};
    tandem_safe_area(css);
    return {float(css[0] * ratio), float(css[1] * ratio), float(css[2] * ratio),
            float(css[3] * ratio)};
}

// The drawing buffer follows the canvas's size on the page and the screen's pixel density
// (true when it changed); the safe area is read again whenever the size changes (a turn of the
// phone changes both).
bool FitCanvas(WebRun& run) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(run.canvas.c_str(), &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    int width = std::max(1, int(cssWidth * ratio + 0.5));
    int height = std::max(1, int(cssHeight * ratio + 0.5));
    bool changed = width != run.width || height != run.height;
    if (changed) {
        emscripten_set_canvas_element_size(run.canvas.c_str(), width, height);
        run.width = width;
        run.height = height;
        run.input->SetSafeArea(SafeArea(ratio));
    }
    run.input->SetGeometry(int(cssWidth + 0.5), int(cssHeight + 0.5), width, height);
    return changed;
}

// The player's language as the game stores it (its place in the list), for the page's own
// messages; -1 when not stored.
int StoredLanguage(const WebRun& run) {
    const auto* store = run.engine->Find<KeyValueStore>();
    std::optional<int32_t> index = store ? store->GetInt(kStoredLanguageKey) : std::nullopt;
    return index.value_or(-1);
}

// The context is gone: the game stands still where it is (no frames, no sound queued) until it
// comes back, and the page says so if it does not.
EM_BOOL OnContextLost(int, const void*, void* arg) {
    auto& run = *static_cast<WebRun*>(arg);
    run.contextLost = true;
    run.renderer->Drop();
    Log::Warning("the page's WebGL context was lost; the game waits for it");
    EM_ASM(
        {
            if (Module.tandemContextLost) Module.tandemContextLost($0);
        },
        StoredLanguage(run));
    return EM_TRUE;  // asks the browser to give it back
}

// The context is back: a new renderer builds everything again and play goes on from the frame
// it stopped at, the time it was away not counted.
EM_BOOL OnContextRestored(int, const void*, void* arg) {
    auto& run = *static_cast<WebRun*>(arg);
    emscripten_webgl_make_context_current(run.context);
    std::string error;
    if (!run.renderer->Start(&error)) {
        Log::Error("cannot draw again after the WebGL context came back: " + error);
        EM_ASM(
            {
                if (Module.tandemGraphicsLost) Module.tandemGraphicsLost($0);
            },
            StoredLanguage(run));
        return EM_TRUE;
    }
    run.contextLost = false;
    run.last = 0;
    run.dueAt = 0;
    Log::Info("the page's WebGL context is back; drawing again");
    EM_ASM({
        if (Module.tandemContextRestored) Module.tandemContextRestored();
    });
    return EM_TRUE;
}

// When the next frame is due after one that ended at `now`, as the engine says.
void PlanNextFrame(WebRun& run, double now) {
    double due = run.engine->SecondsUntilNextFrame();
    run.dueAt = due <= 0 ? 0 : now + due;  // infinite: until input
    run.longestFrame = due > 0 && std::isfinite(due) ? std::max(kMaxFrameSeconds, due + kWakeSlack)
                                                     : kMaxFrameSeconds;
}

void Tick(void* arg) {
    auto& run = *static_cast<WebRun*>(arg);
    if (run.contextLost) return;
    if (!run.started) {
        if (!CanvasFontsReady()) return;
        run.started = true;
        FitCanvas(run);
        run.sounds->TakeOver();
        if (run.options.start) run.options.start(*run.engine);
    }
    bool arrived = run.pictures->Poll();
    arrived = run.sounds->Poll() || arrived;
    double now = emscripten_get_now() / 1000.0;
    bool resized = FitCanvas(run);
    if (resized) run.engine->RequestRedraw();
    if (!arrived && !resized && !run.input->hasPending() && now < run.dueAt) return;
    double seconds =
        run.last > 0 ? std::clamp(now - run.last, 0.0, run.longestFrame) : kFirstFrameSeconds;
    run.last = now;
    run.engine->Frame(float(seconds));
    double end = emscripten_get_now() / 1000.0;
    PlanNextFrame(run, end);
    // What the frame cost the processor, how many frames ran and drew, and when the first one
    // was drawn, for the page's benchmarks (bench/web_bench.py).
    EM_ASM(
        {
            if (Module.tandemFrameLog) Module.tandemFrameLog.push($0);
            const frames = Module.tandemFrames || (Module.tandemFrames = {run : 0});
            frames.run++;
            frames.drawn = (frames.drawn || 0) + $1;
            if (Module.tandemFirstFrameAt) return;
            Module.tandemFirstFrameAt = performance.now();
            if (Module.tandemStarted) Module.tandemStarted();
        },
        (end - now) * 1000.0, run.renderer->drewLastFrame());
    // The world pictures and the sounds are fetched once the first frame is on screen, so they
    // never hold it up.
    run.pictures->Fetch();
    run.sounds->Fetch();
    if (run.engine->quitRequested()) {
        emscripten_cancel_main_loop();
        run.engine->Shutdown();
    }
}

}  // namespace

bool RunWeb(Engine& engine, const WebOptions& options, std::string* error) {
    static WebRun run;  // the browser calls back into it for the life of the page
    run.engine = &engine;
    run.options = options;
    run.canvas = options.canvas;

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.antialias = false;  // the renderer multisamples itself
    attributes.depth = true;
    attributes.alpha = true;  // the same picture format as the multisampled one it resolves
    attributes.premultipliedAlpha = true;
    attributes.preserveDrawingBuffer = false;
    run.context = emscripten_webgl_create_context(run.canvas.c_str(), &attributes);
    if (run.context <= 0) {
        if (error) *error = "this browser cannot draw with WebGL2";
        return false;
    }
    emscripten_webgl_make_context_current(run.context);
    emscripten_set_webglcontextlost_callback(run.canvas.c_str(), &run, false, OnContextLost);
    emscripten_set_webglcontextrestored_callback(run.canvas.c_str(), &run, false,
                                                 OnContextRestored);

    auto& input = engine.Install<InputSource>(std::make_unique<WebInputSource>(run.canvas.c_str()));
    run.input = &input;
    FitCanvas(run);
    engine.Get<Input>();
    StartCanvasFonts();
    auto& shaper = engine.Install<TextShaper>(std::make_unique<WebTextShaper>());
    auto renderer = std::make_unique<WebRenderer>(engine, shaper.fonts(), [] {
        return ScreenSize{run.width, run.height};
    });
    if (!renderer->Start(error)) {
        if (error) *error = "cannot start the renderer: " + *error;
        return false;
    }
    run.renderer = &engine.Install<Renderer>(std::move(renderer));
    engine.Install<AudioDevice>(std::make_unique<WebAudioDevice>());
    run.pictures = std::make_unique<WebPictureLoader>(engine.assets(), options.contentRoot,
                                                      options.laterPictures);
    run.sounds = std::make_unique<WebSoundLoader>(engine.assets(), options.contentRoot);
    // No threads here: background work (a hint's search) is done in slices within each frame.
    engine.Get<Jobs>();
    emscripten_set_main_loop_arg(Tick, &run, 0, false);
    return true;
}

}  // namespace engine
