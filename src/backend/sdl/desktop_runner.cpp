#include "backend/sdl/desktop_runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "backend/sdl/frame_pacer.hpp"
#include "backend/sdl/screenshot.hpp"
#include "backend/sdl/sdl_audio_device.hpp"
#include "backend/sdl/sdl_input_source.hpp"
#include "backend/sdl/sdl_text_shaper.hpp"
#include "backend/sdl/window.hpp"
#include "backend/shared/gl_renderer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/log.hpp"
#include "engine/worker_jobs.hpp"

namespace engine {
namespace {

void PrintError(const std::string& text) {
    std::fprintf(stderr, "tandem: %s\n", text.c_str());
}

// SDL's video and event subsystems for the life of the run.
class SdlVideo {
  public:
    // The game takes no typed text, so the X input method SDL opens needs no compose table:
    // reading the locale's (thousands of lines) is a good part of SDL's start-up under X. The
    // setting is put back at once, so programs the game starts (a browser) compose as usual.
    SdlVideo() {
        const char* set = std::getenv("XCOMPOSEFILE");
        std::optional<std::string> before = set ? std::optional<std::string>(set) : std::nullopt;
        setenv("XCOMPOSEFILE", "/dev/null", 1);
        ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (before)
            setenv("XCOMPOSEFILE", before->c_str(), 1);
        else
            unsetenv("XCOMPOSEFILE");
    }
    // The audio subsystem is left to the process's end rather than waited for (see
    // SdlAudioDevice), and all of SDL is while a sound device is still opening: SDL's start-up
    // and shutdown are not safe across threads.
    ~SdlVideo() {
        if (SdlAudioDevice::OpenersRunning() > 0) return;
        uint32_t up = SDL_WasInit(SDL_INIT_EVERYTHING);
        if (up & SDL_INIT_AUDIO)
            SDL_QuitSubSystem(up & ~uint32_t(SDL_INIT_AUDIO));
        else
            SDL_Quit();
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// What the run is doing between frames.
struct RunState {
    RunState(Window& w, SdlInputSource& i) : window(w), input(i) {}
    Window& window;
    SdlInputSource& input;
    SdlAudioDevice* audio = nullptr;  // owned by the engine
    GlRenderer* renderer = nullptr;   // owned by the engine
    bool closing = false;
    std::optional<std::string> scriptShot;  // a script's screenshot request for this frame
    int status = 0;
};

SdlInputSource::Geometry GeometryOf(const Window& window) {
    SdlInputSource::Geometry g;
    SDL_GetWindowSize(window.handle(), &g.windowWidth, &g.windowHeight);
    SDL_GL_GetDrawableSize(window.handle(), &g.pixelWidth, &g.pixelHeight);
    return g;
}

// Whether a window event may have spoilt or resized what the window shows.
bool ShowsAgain(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}

void PumpEvents(Engine& engine, RunState& run) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) run.closing = true;
        if (e.type == SDL_WINDOWEVENT && ShowsAgain(e.window)) engine.RequestRedraw();
        run.input.Handle(e);
    }
    run.input.SetGeometry(GeometryOf(run.window));
}

// Reads the frame just run: a frame that showed nothing new was not drawn, so it is drawn now.
bool Capture(RunState& run, const std::filesystem::path& file, std::string* error) {
    if (run.renderer && !run.renderer->drewLastFrame()) run.renderer->DrawNow();
    PixelImage image = ReadFramebuffer(run.window.drawableWidth(), run.window.drawableHeight());
    return WritePng(file, image, error);
}

void SaveToPictures(RunState& run) {
    std::filesystem::path folder = PicturesFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = NewScreenshotPath(folder);
    std::string error;
    if (Capture(run, file, &error))
        Log::Info("screenshot saved to " + file.string());
    else
        Log::Warning(error);
}

// Commands the desktop adds to input scripts.
void RegisterScriptCommands(InputScriptPlayer& player, RunState& run) {
    const ScriptCommands& checks = RunScriptCommands();
    player.RegisterCommand(
        "screenshot", [&run](const std::vector<std::string>& args) { run.scriptShot = args[0]; },
        checks.at("screenshot"));
    // "quit" closes the window the way its close button does, through SDL's quit event.
    player.RegisterCommand(
        "quit",
        [](const std::vector<std::string>&) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        },
        checks.at("quit"));
}

void OpenGamepads() {
    // Pads present at start are announced as added devices too, so one path opens them all.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("no gamepad support: ") + SDL_GetError());
}

// How soon the next frame is due. A run of --frames N runs its N frames at the screen's rate,
// drawn or not; offscreen ones as fast as they go.
double NextFrameDue(const Engine& engine, const DesktopOptions& options, bool padsStarted) {
    if (options.frames || options.fixedStep) return 0;
    double due = engine.SecondsUntilNextFrame();
    // Gamepads wait for the sound device's opening: look again every tenth of a second.
    return padsStarted ? due : std::min(due, 0.1);
}

int Loop(Engine& engine, const DesktopOptions& options, RunState& run) {
    FramePacer pacer(run.window.refreshRate());
    bool padsStarted = false;
    bool swapWaited = false;
    for (int frame = 1;; ++frame) {
        if (frame > 1 && !options.fixedStep)
            pacer.WaitForNextFrame(NextFrameDue(engine, options, padsStarted), swapWaited);
        // Gamepads start once the sound device has finished opening (SDL's start-up is not
        // safe across threads) and the first frame is out; pads already plugged in are then
        // announced like newly plugged ones.
        if (!padsStarted && frame > 1 && (!run.audio || run.audio->openingDone())) {
            OpenGamepads();
            padsStarted = true;
        }
        // Clips started before the first frame was shown are decoded now that it is.
        if (frame == 2) engine.Get<AudioSystem>().HoldDecoding(false);
        PumpEvents(engine, run);
        float delta = pacer.NextFrameSeconds();
        engine.Frame(options.fixedStep ? *options.fixedStep : delta);
        if (run.renderer && !run.renderer->failure().empty()) return 1;  // logged as it failed
        if (run.audio) run.audio->ReportFailure();
        bool last =
            run.closing || engine.quitRequested() || (options.frames && frame >= *options.frames);
        std::string error;
        if (run.scriptShot) {
            if (!Capture(run, *run.scriptShot, &error)) {
                PrintError(error);
                run.status = 2;
            }
            run.scriptShot.reset();
        }
        // The window's own keys are read like the game's, so scripts can press them too.
        const Input* keys = engine.Find<Input>();
        if (keys && keys->GetKeyDown(Key::F12)) SaveToPictures(run);
        if (keys && keys->GetKeyDown(Key::F11)) run.window.ToggleFullscreen();
        if (last && options.screenshot && !Capture(run, *options.screenshot, &error)) {
            PrintError(error);
            run.status = 2;
        }
        // A frame that drew nothing new presents nothing: the window keeps its picture.
        bool drew = !run.renderer || run.renderer->drewLastFrame();
        if (drew) run.window.Present();
        swapWaited = drew && run.window.vsyncActive();
        if (last) return run.status;
    }
}

}  // namespace

int RunDesktop(Engine& engine, const DesktopOptions& options) {
    // A picture that could never be written is refused before the run, not after it.
    if (options.screenshot) {
        if (std::string problem = PictureTargetProblem(*options.screenshot); !problem.empty()) {
            PrintError("cannot write screenshot " + *options.screenshot + ": " + problem);
            return 2;
        }
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    // Declared first so that it goes last: the sound device closes while the window goes.
    SdlAudioDevice::Closing closing;
    SdlVideo video;
    if (!video.ok()) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    // The sound device opens on its own thread while the window comes up.
    auto audio = std::make_unique<SdlAudioDevice>();
    audio->OpenInBackground();

    Window window;
    Window::Settings settings;
    settings.title = options.title;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    if (!window.Open(settings)) {
        PrintError(options.offscreen ? "cannot draw offscreen (an OpenGL 3.3 context through EGL "
                                       "is needed): " +
                                           window.error()
                                     : window.error());
        return 1;
    }

    // Installed in this order, torn down in the reverse one by Engine::Shutdown, while the
    // window and its context still exist.
    auto& input = engine.Install<InputSource>(std::make_unique<SdlInputSource>());
    input.SetGeometry(GeometryOf(window));
    input.SetSafeArea(options.safeArea);
    engine.Get<Input>();
    auto& shaper = engine.Install<TextShaper>(std::make_unique<SdlTextShaper>());
    auto renderer = std::make_unique<GlRenderer>(engine, shaper.fonts(), [&window] {
        return ScreenSize{window.drawableWidth(), window.drawableHeight()};
    });
    // A picture saved offscreen is smoothed whatever it costs; a window's frames by their cost.
    if (options.offscreen) renderer->SetAntialiasing(GlRenderer::Antialiasing::Always);
    std::string error;
    if (!renderer->Init(&error)) {
        PrintError("cannot start the renderer: " + error);
        engine.Shutdown();
        return 1;
    }
    GlRenderer* gl = renderer.get();
    engine.Install<Renderer>(std::move(renderer));
    SdlAudioDevice& sound = engine.Install<AudioDevice>(std::move(audio));
    // Background work (a hint's search) runs on a worker thread.
    engine.Install<Jobs>(std::make_unique<WorkerJobs>(engine));

    // The first frame shows as soon as it can: clips the first scene starts (its music) are
    // decoded after it is on screen, from the next frame on.
    engine.Get<AudioSystem>().HoldDecoding(true);
    RunState run(window, input);
    run.audio = &sound;
    run.renderer = gl;
    if (options.script) {
        auto& player = engine.Get<InputScriptPlayer>();
        RegisterScriptCommands(player, run);
        if (std::string problem = player.Load(*options.script); !problem.empty()) {
            PrintError(problem);
            engine.Shutdown();
            return 2;
        }
    }
    if (options.start) options.start(engine);
    int status = Loop(engine, options, run);
    closing = sound.CloseInBackground();
    engine.Shutdown();
    return status;
}

}  // namespace engine
