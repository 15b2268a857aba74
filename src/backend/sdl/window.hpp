#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// Where the game is drawn: one resizable SDL window with an OpenGL 3.3 core context, vsync on
// where the driver allows it.
class Window {
  public:
    struct Settings {
        std::string title = "Tandem";
        int width = 540;  // portrait by default
        int height = 960;
        bool fullscreen = false;
        bool vsync = true;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its context. On failure returns false and leaves the reason in
    // error(); the window is then unusable.
    bool Open(const Settings& settings);
    const std::string& error() const { return error_; }

    SDL_Window* handle() const { return window_; }
    // The size of what is drawn, in pixels (may differ from the window's size on HiDPI screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // Whether swapping waits for the screen's refresh (false: the runner paces frames itself).
    bool vsyncActive() const { return vsyncActive_; }
    // The screen's refresh rate in Hz, 60 when unknown.
    int refreshRate() const;

    bool fullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }

    void Present();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsyncActive_ = false;
    std::string error_;
};

// True when a windowing system can be reached (an X11 or Wayland display, or a video driver
// chosen explicitly through SDL_VIDEODRIVER).
bool DisplayAvailable();

}  // namespace engine
