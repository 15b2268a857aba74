// The least a desktop program can do: the same SDL2 window and OpenGL 3.3 core context the game
// opens, then clear-and-swap frames. With no arguments it presents one frame and exits (the
// start-up benchmark compares the game's first frame against this); `--frames N` presents N
// frames, polling events each frame and pacing itself to 60 Hz where swapping does not wait
// for the screen, as the game does (the frame-cost benchmark's peer); `--renderer` prints the
// OpenGL renderer's name.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Arguments {
    long frames = 1;
    bool printRenderer = false;
    bool ok = true;
};

Arguments Read(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer") == 0) {
            a.printRenderer = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            a.frames = std::strtol(argv[++i], &end, 10);
            a.ok = a.ok && *end == '\0' && a.frames >= 1;
        } else {
            a.ok = false;
        }
    }
    return a;
}

// Waits out what is left of a 60 Hz frame that began at `start`.
void Pace(Uint64 start) {
    double spent = double(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = Read(argc, argv);
    if (!args.ok) {
        std::fprintf(stderr, "usage: bare_window [--frames N] [--renderer]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (args.printRenderer)
        std::printf("%s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    for (long frame = 0; frame < args.frames; ++frame) {
        Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        float shade = float(frame % 60) / 60.0f;  // a picture that changes, as a game's does
        glClearColor(0.2f, 0.3f, 0.3f + 0.2f * shade, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (!vsync && args.frames > 1) Pace(start);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
