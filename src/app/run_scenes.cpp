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
#include "backend/sdl/sdl_clipboard.hpp"
#endif

namespace tandem {
namespace {

constexpr int kDefaultHeadlessFrames = 600;

// Ends a windowed run once `done` holds.
class QuitWhen : public engine::Component {
  public:
    // Tested before each call, so an empty function means the run is not ended from here.
    std::function<bool()> done;

  protected:
    void LateUpdate() override {
        if (done && done()) engine().Quit();
    }
};

// Ends a windowed run one frame after its script has played its last action (and let its last
// key or click go up), as a headless run ends, so the effect of the last action is seen through.
class QuitAfterScript : public engine::Component {
  protected:
    void LateUpdate() override {
        auto* player = engine().Find<engine::InputScriptPlayer>();
        if (!player || !player->finished()) return;
        if (seen_) engine().Quit();
        seen_ = true;
        engine().KeepAnimating();  // the frame that ends the run must come, idle or not
    }

  private:
    bool seen_ = false;
};

// The object that ends a windowed run; it survives scene changes.
engine::SceneObject& RunEnd(engine::Engine& e) {
    engine::SceneObject& end = e.CreateObject("RunEnd");
    end.DontDestroyOnLoad();
    return end;
}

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
    const bool untilScriptEnds = options.script && !finished && !options.frames;
    desktop.start = [start, finished, untilScriptEnds](engine::Engine& en) {
        start(en);
        if (finished) RunEnd(en).AddComponent<QuitWhen>().done = finished;
        if (untilScriptEnds) EndAfterScript(en);
    };
    return engine::RunDesktop(e, desktop);
}
#endif

}  // namespace

void EndAfterScript(engine::Engine& e) {
    RunEnd(e).AddComponent<QuitAfterScript>();
}

int RunScenes(engine::Engine& e, const Options& options, std::function<void(engine::Engine&)> start,
              std::function<bool()> finished, std::function<int()> status) {
    auto result = [&] { return status ? status() : kExitOk; };
    // Web requests and the browser, in a window and headless alike.
    e.Install<engine::HttpClient>(std::make_unique<engine::CurlHttpClient>());
    e.Install<engine::UrlOpener>(std::make_unique<engine::XdgUrlOpener>());
#if TANDEM_HAVE_DESKTOP
    if (!options.headless) {
        e.Install<engine::Clipboard>(std::make_unique<engine::SdlClipboard>());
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
    if (options.safeArea)
        input->SetSafeArea({float(options.safeArea->left), float(options.safeArea->bottom),
                            float(options.safeArea->right), float(options.safeArea->top)});
    e.Install<engine::InputSource>(std::move(input));
    start(e);
    engine::InputScriptPlayer* script = nullptr;
    bool quitAsked = false;
    if (options.script) {
        script = &e.Get<engine::InputScriptPlayer>();
        // "quit" ends the run as closing the window does: after the frame that follows. (A
        // script with "screenshot" runs offscreen, above.)
        script->RegisterCommand(
            "quit", [&quitAsked](const std::vector<std::string>&) { quitAsked = true; },
            engine::RunScriptCommands().at("quit"));
        if (std::string problem = script->Load(*options.script); !problem.empty()) {
            std::fprintf(stderr, "tandem: %s\n", problem.c_str());
            return kExitBadInput;
        }
    }
    // The run ends as a windowed one does: at once when the game quits or `finished` holds;
    // one frame after the script's "quit", or after its last action when the run has no other
    // end; else after --frames frames (600 by default).
    const bool untilScriptEnds = script && !finished && !options.frames;
    const int limit = options.frames.value_or(
        finished || untilScriptEnds ? std::numeric_limits<int>::max() : kDefaultHeadlessFrames);
    engine::HeadlessRunner runner(e);
    bool lastFrame = false;
    for (int frame = 0; frame < limit && !lastFrame; ++frame) {
        if (e.quitRequested() || (finished && finished())) break;
        lastFrame = quitAsked || (untilScriptEnds && script->finished());
        runner.AdvanceFrames(1);
    }
    return result();
}

}  // namespace tandem
