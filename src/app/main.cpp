/*
 * Parses the command line, refuses options that do not go together, and hands the rest to the
 * function for the command, whose return value becomes the exit code. The checks stand before the
 * switch and so hold for every command: a script that does not parse stops even a help run. The
 * windowed showcase is started from here; other play goes to RunAutoplay, RunLevel or RunPlay.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/commands.hpp"
#include "engine/input/input_script.hpp"

// The desktop backend is built only where SDL and OpenGL are present; without it every run is
// headless.
#ifdef TANDEM_HAVE_DESKTOP
#include "app/desktop_options.hpp"
#include "app/run_scenes.hpp"
#include "engine/engine.hpp"
#include "harness/showcase_scene.hpp"

namespace {

// Opens the window on the test-bench showcase scene.
int RunShowcase(const tandem::Options& options) {
    engine::Engine engine;
    engine::DesktopOptions desktop = tandem::DesktopOptionsFor(options);
    // With --script alone the run is set to end after the script. When --frames is given too, the
    // frame count is passed on and no such end is set.
    const bool untilScriptEnds = options.script && !options.frames;
    desktop.start = [untilScriptEnds](engine::Engine& e) {
        // The scene is registered at index 0 first because the next line loads it by that index.
        tandem::RegisterShowcaseScene(e, 0);
        e.scenes().LoadImmediately(0);
        if (untilScriptEnds) tandem::EndAfterScript(e);
    };
    return engine::RunDesktop(engine, desktop);
}

}  // namespace
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tandem::ParseResult parsed = tandem::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tandem: %s\n%s\n", parsed.error.c_str(), tandem::UsageLine().c_str());
        return tandem::kExitBadInput;
    }
    const tandem::Options& options = parsed.options;
    // A script is checked before anything starts, so windowed and headless runs refuse the
    // same scripts alike.
    if (options.script) {
        // The parsed script serves for the check alone; the run is given the path and not this
        // result.
        engine::InputScriptParse script =
            engine::LoadInputScript(*options.script, engine::RunScriptCommands());
        if (!script.ok()) {
            std::fprintf(stderr, "tandem: %s\n", script.error.c_str());
            return tandem::kExitBadInput;
        }
    }
    // Autoplay plays the whole game from its first level: a level or a scene to start in would
    // be ignored, so they are refused.
    if (options.autoplay && (options.level || options.levelCode || options.scene)) {
        // The message names the first clash in the order tested, so --level with --scene reports
        // --level. The last arm needs no test, since one of the three is known to be set.
        std::fprintf(stderr, "tandem: --autoplay plays the whole game; it takes no %s\n%s\n",
                     options.level       ? "--level"
                     : options.levelCode ? "--level-code"
                                         : "--scene",
                     tandem::UsageLine().c_str());
        return tandem::kExitBadInput;
    }
    // PrepareLevel takes the image whenever --level is set, so without this check the code would
    // be dropped silently.
    if (options.level && options.levelCode) {
        std::fprintf(stderr, "tandem: --level and --level-code: one level at a time\n%s\n",
                     tandem::UsageLine().c_str());
        return tandem::kExitBadInput;
    }
    switch (options.command) {
        case tandem::Options::Command::Help:
            std::fputs(tandem::HelpText().c_str(), stdout);
            return 0;
        case tandem::Options::Command::Version:
            std::printf("tandem %s\n", TANDEM_VERSION);
            return 0;
        case tandem::Options::Command::Solve:
            return tandem::RunSolve(options);
        case tandem::Options::Command::Replay:
            return tandem::RunReplay(options);
        case tandem::Options::Command::Generate:
            return tandem::RunGenerate(options);
        case tandem::Options::Command::Store:
            return tandem::RunStore(options);
        case tandem::Options::Command::Check:
            return tandem::RunCheck(options);
        case tandem::Options::Command::Code:
            return tandem::RunCode(options);
        case tandem::Options::Command::Hint:
            return tandem::RunHint(options);
#ifdef TANDEM_HAVE_DESKTOP
        case tandem::Options::Command::Play:
            // An empty optional compares unequal to the string, so a run without --scene needs no
            // test of its own.
            if (options.scene == std::string("showcase") && !options.headless)
                return RunShowcase(options);
            [[fallthrough]];
#endif
        // Without the desktop backend Play has no label and lands here directly. Autoplay is
        // tested first, which hides no level choice because the pair was refused above.
        default:
            if (options.autoplay) return tandem::RunAutoplay(options);
            return options.level || options.levelCode ? tandem::RunLevel(options)
                                                      : tandem::RunPlay(options);
    }
}
