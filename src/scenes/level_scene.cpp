/*
 * Plays one given level by wrapping it in a world of its own and handing that to the ordinary play
 * scene. A store and a ProgressKit are settled first, since the kit's world list and current
 * indices are then pointed at the one-level world. BuildPlayScene comes last, when the kit already
 * describes what to play.
 */
#include "scenes/level_scene.hpp"

#include "board/level.hpp"
#include "content/board_kit.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/storage/memory_store.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/play_scene.hpp"
#include "scenes/scene_wiring.hpp"

namespace tandem {

void BuildLevelScene(engine::Engine& engine, BoardKit& kit, LanguageList& languages,
                     const LevelSceneOptions& options) {
    if (!engine.Find<engine::KeyValueStore>())
        engine.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
    ProgressKit* progress = options.progress;
    if (!progress) progress = engine.assets().Find<ProgressKit>("ProgressKit");
    if (!progress)
        progress = &CreateProgressKit(engine, &languages, kit.currentLanguage.get(), nullptr,
                                      kit.numberOfSteps.get());

    Level& level = FindOrCreate<Level>(engine, "SingleLevel");
    level.levelMap = options.level;
    level.optimumNumOfSteps = options.optimum;
    LevelsList& world = FindOrCreate<LevelsList>(engine, "SingleLevelWorld");
    // A world kept from an earlier build already holds this Level, whose map was just replaced;
    // adding it again would make it a world of two.
    if (world.GetNumberOfLevels() == 0) world.AddLevel(level);
    world.ground = options.ground;
    progress->worlds->assetsList = {engine::Ref<engine::Asset>(&world)};
    // The world index counts from 0 into assetsList, while the only level is number 1.
    progress->currentWorld->value = 0;
    progress->currentLevel->value = 1;
    progress->bonusWorld->value = false;

    PlaySceneOptions play;
    play.levelTransitionTime = options.transitionBetweenLevels;
    play.keyboard = options.keyboard;
    play.saveProgress = false;
    play.looks = options.looks;
    BuildPlayScene(engine, kit, *progress, play);
}

}  // namespace tandem
