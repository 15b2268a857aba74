#include <cstdio>
#include <memory>

#include "app/commands.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "content/board_content.hpp"
#include "content/level_board.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "scenes/level_scene.hpp"
#if TANDEM_HAVE_DESKTOP
#include "backend/sdl/desktop_runner.hpp"
#endif

namespace tandem {

void InstallHeadlessBackend(engine::Engine& engine) {
    engine.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
}

std::optional<LevelSceneOptions> PrepareLevel(engine::Engine& e, const Options& options,
                                              BoardContent& content) {
    BoardContentLoad load = LoadBoardContent(e, ContentDir(options));
    if (!load.content) {
        std::fprintf(stderr, "tandem: %s\n", load.error.c_str());
        return std::nullopt;
    }
    content = std::move(*load.content);
    const std::string& path = *options.level;
    ImageLoad image = LoadLevelPng(path);
    if (!image.image) {
        std::fprintf(stderr, "tandem: %s\n", image.error.c_str());
        return std::nullopt;
    }
    BoardLoad board = DecodeLevelBoard(*image.image, content.catalogue, path);
    if (!board.board) {
        std::fprintf(stderr, "tandem: %s\n", board.error.c_str());
        return std::nullopt;
    }
    LevelSceneOptions scene;
    scene.level = LevelImage(image.image->width, image.image->height, image.image->pixels);
    return scene;
}

// `tandem --level FILE.png`: plays one level image, in the window or headless.
int RunLevel(const Options& options) {
    engine::Engine e;
    if (options.seed) e.random().Seed(*options.seed);
    InstallStore(e, options);
    BoardContent content;
    std::optional<LevelSceneOptions> scene = PrepareLevel(e, options, content);
    if (!scene) return kExitBadInput;
    auto start = [&content, scene = *scene](engine::Engine& engine) {
        engine.scenes().Register(1, [&content, scene](engine::Engine& en) {
            BuildLevelScene(en, *content.kit, *content.languages, scene);
        });
        engine.scenes().LoadImmediately(1);
    };
#if TANDEM_HAVE_DESKTOP
    if (!options.headless) {
        engine::DesktopOptions desktop;
        desktop.fullscreen = options.fullscreen;
        desktop.frames = options.frames;
        desktop.screenshot = options.screenshot;
        desktop.script = options.script;
        desktop.start = start;
        return engine::RunDesktop(e, desktop);
    }
#endif
    InstallHeadlessBackend(e);
    start(e);
    engine::HeadlessRunner runner(e);
    runner.AdvanceFrames(options.frames.value_or(600));
    return kExitOk;
}

}  // namespace tandem
