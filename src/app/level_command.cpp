#include <cstdio>
#include <memory>

#include "app/commands.hpp"
#include "app/run_scenes.hpp"
#include "board/level_solver.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/level_board.hpp"
#include "content/level_code_image.hpp"
#include "content/look_labels.hpp"
#include "content/progress_content.hpp"
#include "core/data_assets_list.hpp"
#include "engine/engine.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/level_scene.hpp"

namespace tandem {

namespace {

// States the solver may store to find a single level's optimum before it plays (a few MiB).
constexpr uint64_t kLevelOptimumStates = 200'000;

bool SamePicture(const LevelImage& a, const LevelImage& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) return false;
    return true;
}

// A level of one of the game's worlds is played on that world's ground; any other on the plain
// tile.
std::string GroundOfLevel(const ProgressKit& progress, const LevelImage& image) {
    if (!progress.worlds) return {};
    for (const auto& asset : progress.worlds->assetsList) {
        const auto* main = dynamic_cast<const LevelsList*>(asset.get());
        const LevelsList* bonus = main ? main->bonusLevels.get() : nullptr;
        for (const LevelsList* world : {main, bonus}) {
            if (!world) continue;
            for (int i = 0; i < world->GetNumberOfLevels(); ++i)
                if (const LevelImage* level = world->GetLevel(i);
                    level && SamePicture(*level, image))
                    return world->ground;
        }
    }
    return {};
}

}  // namespace

std::optional<LevelSceneOptions> PrepareLevel(engine::Engine& e, const Options& options,
                                              BoardContent& content) {
    BoardContentLoad load = LoadBoardContent(e, ContentDir(options));
    if (!load.content) {
        PrintProblems(load.error);
        return std::nullopt;
    }
    content = std::move(*load.content);
    // A level image, or the level a share code holds.
    const std::string path = options.level ? *options.level : "level code";
    ImageLoad image;
    if (options.level) {
        image = LoadLevelPng(path);
    } else {
        LevelCodeImage code = ImageOfLevelCode(*options.levelCode, content.catalogue);
        image = {std::move(code.image), std::move(code.error)};
    }
    if (!image.image) {
        PrintProblems(image.error);
        return std::nullopt;
    }
    BoardLoad board = DecodeLevelBoard(*image.image, content.catalogue, path);
    if (!board.board) {
        PrintProblems(board.error);
        return std::nullopt;
    }
    LevelSceneOptions scene;
    scene.level = LevelImage(image.image->width, image.image->height, image.image->pixels);
    // The counter shows the level's optimum, and a win within it sounds as perfect; a level too
    // big to solve quickly plays without one.
    SolveLimits limits;
    limits.maxStates = kLevelOptimumStates;
    SolveResult solved = Solve(BoardStateOf(*board.board), limits);
    if (solved.solved()) scene.optimum = solved.optimum;
    // Worlds, palettes and the labels the board's materials follow.
    ProgressContentLoad progress = LoadProgressContent(
        e, ContentDir(options), *content.languages, content.kit->currentLanguage.get(), nullptr,
        content.kit->numberOfSteps.get(), &content.catalogue);
    if (!progress.kit) {
        PrintProblems(progress.error);
        return std::nullopt;
    }
    LookLabelsLoad looks = LoadLookLabels(e, content, *progress.kit);
    if (!looks.list) {
        PrintProblems(looks.error);
        return std::nullopt;
    }
    scene.progress = progress.kit;
    scene.looks = looks.list;
    scene.ground = GroundOfLevel(*progress.kit, scene.level);
    return scene;
}

// `tandem --level FILE.png` (or `--level-code CODE`): plays one level image, in the window or
// headless. The closing
// message after the win returns to the same level.
int RunLevel(const Options& options) {
    engine::Engine e;
    if (options.seed) e.random().Seed(*options.seed);
    InstallStore(e, options);
    BoardContent content;
    std::optional<LevelSceneOptions> scene = PrepareLevel(e, options, content);
    if (!scene) return kExitBadInput;
    auto start = [&content, scene = *scene](engine::Engine& engine) {
        for (int index : {0, 1})
            engine.scenes().Register(index, [&content, scene](engine::Engine& en) {
                BuildLevelScene(en, *content.kit, *content.languages, scene);
                // The saved palette (the menus load it in the full game).
                InstallSaveLoadManager(en, *scene.progress).LoadColorsData();
            });
        engine.scenes().LoadImmediately(1);
    };
    return RunScenes(e, options, start);
}

}  // namespace tandem
