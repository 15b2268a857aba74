#include <cstdio>

#include "app/commands.hpp"
#include "app/run_scenes.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "progress/date_time_checker.hpp"
#include "scenes/game_start.hpp"
#include "scenes/scene_index.hpp"

namespace tandem {

// `tandem`: the game, from its menu (behind the splash and the scene cover).
int RunPlay(const Options& options) {
    // A player's terminal shows what went wrong, not what the game notes for itself.
    if (!options.verbose) engine::Log::SetQuietBelow(engine::LogLevel::Warning);
    engine::Engine e;
    if (options.seed) e.random().Seed(*options.seed);
    InstallStore(e, options);
    GameContentLoad load = LoadGameContent(e, ContentDir(options));
    if (!load.content) {
        PrintProblems(load.error);
        return kExitBadInput;
    }
    GameContent& content = *load.content;
    e.Get<DateTimeChecker>().SetServiceAddress(options.timeUrl.value_or(content.timeServiceUrl));
    // `--scene editor` opens the level editor at once.
    const int firstScene =
        options.scene == std::string("editor") ? kEditorSceneIndex : kMenuSceneIndex;
    return RunScenes(e, options, [&content, firstScene](engine::Engine& en) {
        StartGame(en, content, PlaySceneOptions{}, false, firstScene);
    });
}

}  // namespace tandem
