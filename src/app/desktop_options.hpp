#pragma once

#if TANDEM_HAVE_DESKTOP
#include "app/command_line.hpp"
#include "backend/sdl/desktop_runner.hpp"

namespace tandem {

// A windowed run's settings as the command line gives them; the caller adds what starts it.
inline engine::DesktopOptions DesktopOptionsFor(const Options& options) {
    engine::DesktopOptions desktop;
    desktop.fullscreen = options.fullscreen;
    desktop.frames = options.frames;
    desktop.screenshot = options.screenshot;
    desktop.script = options.script;
    if (options.safeArea)
        desktop.safeArea = {float(options.safeArea->left), float(options.safeArea->bottom),
                            float(options.safeArea->right), float(options.safeArea->top)};
    if (options.window) {
        desktop.width = options.window->width;
        desktop.height = options.window->height;
    }
    return desktop;
}

}  // namespace tandem
#endif
