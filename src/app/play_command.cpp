#include <cstdio>

#include "app/commands.hpp"
#include "app/run_scenes.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/progress_content.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/play_scene.hpp"

namespace tandem {

std::optional<GameContent> LoadGameContent(engine::Engine& e, const Options& options) {
    const std::string dir = ContentDir(options);
    BoardContentLoad board = LoadBoardContent(e, dir);
    if (!board.content) {
        std::fprintf(stderr, "tandem: %s\n", board.error.c_str());
        return std::nullopt;
    }
    GameContent content;
    content.board = std::move(*board.content);
    BoardKit& kit = *content.board.kit;
    ProgressContentLoad progress =
        LoadProgressContent(e, dir, *content.board.languages, kit.currentLanguage.get(), nullptr,
                            kit.numberOfSteps.get());
    if (!progress.kit) {
        std::fprintf(stderr, "tandem: %s\n", progress.error.c_str());
        return std::nullopt;
    }
    content.progress = progress.kit;
    return content;
}

void StartGame(engine::Engine& e, GameContent& content, const PlaySceneOptions& play) {
    // The saved-data manager lives for the whole run; it loads the options, the progress, the
    // language and the palettes before the first scene is built.
    engine::SceneObject& o = e.CreateObject("SaveLoadManager");
    o.DontDestroyOnLoad();
    auto& manager = o.AddComponent<SaveLoadManager>();
    content.progress->Wire(manager);
    manager.StartSaveLoadManager();
    // Until the menu scene exists, the way back to the menu starts the game again where the
    // saved progress stands.
    for (int index : {0, 1})
        e.scenes().Register(index, [&content, play](engine::Engine& en) {
            if (SaveLoadManager* m = SaveLoadManager::Existing()) m->LoadWorldLevelsData();
            BuildPlayScene(en, *content.board.kit, *content.progress, play);
        });
    e.scenes().LoadImmediately(1);
}

// `tandem`: the game, from the saved world and level.
int RunPlay(const Options& options) {
    engine::Engine e;
    if (options.seed) e.random().Seed(*options.seed);
    InstallStore(e, options);
    std::optional<GameContent> content = LoadGameContent(e, options);
    if (!content) return kExitBadInput;
    PlaySceneOptions play;
    return RunScenes(e, options,
                     [&content, play](engine::Engine& en) { StartGame(en, *content, play); });
}

}  // namespace tandem
