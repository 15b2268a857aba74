#include "app/run_scenes.hpp"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "app/commands.hpp"
#include "backend/desktop/curl_http_client.hpp"
#include "backend/desktop/xdg_url_opener.hpp"
#include "backend/headless/headless_backend.hpp"
#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/input/input_source.hpp"
#if TANDEM_HAVE_DESKTOP
#include "app/desktop_options.hpp"
#endif

namespace tandem {
namespace {

constexpr int kDefaultHeadlessFrames = 600;

// Ends a windowed run once `done` holds.
class QuitWhen : public engine::Component {
  public:
    std::function<bool()> done;

  protected:
    void LateUpdate() override {
        if (done && done()) engine().Quit();
    }
};

// The script asks for a picture of a frame.
bool ScriptTakesScreenshots(const Options& options) {
    if (!options.script) return false;
    engine::InputScriptParse parse =
        engine::LoadInputScript(*options.script, engine::RunScriptCommands());
    for (const engine::ScriptAction& action : parse.script.actions)
        if (action.kind == engine::ScriptAction::Kind::Custom && action.command == "screenshot")
            return true;
    return false;
}

#if TANDEM_HAVE_DESKTOP
int RunDesktop(engine::Engine& e, const Options& options,
               std::function<void(engine::Engine&)> start, std::function<bool()> finished,
               bool offscreen) {
    engine::DesktopOptions desktop = DesktopOptionsFor(options);
    if (offscreen) {
        // The frames of a headless run: fixed steps as fast as they go, so that --frames N
        // shows the same moment of the game with a picture as without one. (In real time, the
        // 600 quick frames of a default run were over before the scene cover had lifted, and
        // the picture showed the cover's one colour.)
        desktop.fixedStep = engine::HeadlessRunner::kDefaultStep;
        desktop.offscreen = true;
        if (!desktop.frames && !finished && !options.script)
            desktop.frames = kDefaultHeadlessFrames;
    }
    desktop.start = [start, finished](engine::Engine& en) {
        start(en);
        if (finished) en.CreateObject("RunEnd").AddComponent<QuitWhen>().done = finished;
    };
    return engine::RunDesktop(e, desktop);
}
#endif

}  // namespace

int RunScenes(engine::Engine& e, const Options& options, std::function<void(engine::Engine&)> start,
              std::function<bool()> finished, std::function<int()> status) {
    auto result = [&] { return status ? status() : kExitOk; };
    // Web requests and the browser, in a window and headless alike.
    e.Install<engine::HttpClient>(std::make_unique<engine::CurlHttpClient>());
    e.Install<engine::UrlOpener>(std::make_unique<engine::XdgUrlOpener>());
#if TANDEM_HAVE_DESKTOP
    if (!options.headless) {
        int code = RunDesktop(e, options, start, finished, false);
        return code != 0 ? code : result();
    }
    if (options.screenshot || ScriptTakesScreenshots(options)) {
        // Drawn offscreen, silent: the same pictures as a window, without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        int code = RunDesktop(e, options, start, finished, true);
        return code != 0 ? kExitBadInput : result();
    }
#else
    if (options.screenshot || ScriptTakesScreenshots(options)) {
        std::fprintf(stderr,
                     "tandem: --screenshot needs an offscreen drawing context, which this build "
                     "has not got\n");
        return kExitBadInput;
    }
#endif
    engine::InstallHeadlessBackend(e);
    auto input = std::make_unique<engine::HeadlessInput>();
    if (options.window) input->SetScreenSize({options.window->width, options.window->height});
    e.Install<engine::InputSource>(std::move(input));
    start(e);
    engine::InputScriptPlayer* script = nullptr;
    if (options.script) {
        script = &e.Get<engine::InputScriptPlayer>();
        if (std::string problem = script->Load(*options.script); !problem.empty()) {
            std::fprintf(stderr, "tandem: %s\n", problem.c_str());
            return kExitBadInput;
        }
    }
    engine::HeadlessRunner runner(e);
    if (finished && !options.frames) {
        runner.AdvanceUntil([&] { return finished() || e.quitRequested(); },
                            std::numeric_limits<int>::max());
    } else if (script && !options.frames) {
        runner.AdvanceUntil([&] { return script->finished() || e.quitRequested(); },
                            std::numeric_limits<int>::max());
        runner.AdvanceFrames(1);
    } else {
        runner.AdvanceUntil([&] { return e.quitRequested() || (finished && finished()); },
                            options.frames.value_or(kDefaultHeadlessFrames));
    }
    return result();
}

}  // namespace tandem
