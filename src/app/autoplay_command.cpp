#include <cstdio>

#include "app/commands.hpp"
#include "app/run_scenes.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "engine/storage/memory_store.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/auto_player.hpp"
#include "scenes/game_start.hpp"

namespace tandem {

// `tandem --autoplay`: the game plays itself from its first level to the closing message, one
// line per level; exit 0 only when every level was won within its optimum.
int RunAutoplay(const Options& options) {
    engine::Engine e;
    if (options.seed) e.random().Seed(*options.seed);
    // Progress goes to --save when given; otherwise nowhere the player keeps anything.
    if (options.save)
        InstallStore(e, options);
    else
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
    GameContentLoad load = LoadGameContent(e, ContentDir(options));
    if (!load.content) {
        PrintProblems(load.error);
        return kExitBadInput;
    }
    GameContent& content = *load.content;
    AutoPlayer* player = nullptr;
    auto start = [&](engine::Engine& en) {
        {
            engine::Engine::ConstructionScope scope(en);
            engine::SceneObject& o = en.CreateObject("AutoPlayer");
            o.DontDestroyOnLoad();
            player = &o.AddComponent<AutoPlayer>();
            player->kit = content.board.kit;
            player->progress = content.progress;
            player->catalogue = &content.board.catalogue;
            // At a player's pace in the window; as fast as the frames go headless.
            player->movePause = options.headless ? 0 : 0.25f;
            player->messagePause = options.headless ? 0 : 0.8f;
            player->onLine = [](const std::string& line) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            };
        }
        StartGame(en, content, PlaySceneOptions{}, /*fromFirstLevel=*/true, /*firstScene=*/1);
    };
    auto finished = [&] { return player && player->finished(); };
    auto status = [&] { return player && player->finished() && player->allPerfect() ? 0 : 1; };
    return RunScenes(e, options, start, finished, status);
}

}  // namespace tandem
