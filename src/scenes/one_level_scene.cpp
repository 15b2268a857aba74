#include "scenes/one_level_scene.hpp"

#include <string>

#include "board/level.hpp"
#include "board/level_solver.hpp"
#include "content/board_kit.hpp"
#include "content/level_image_board.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "play/game_brain.hpp"
#include "progress/levels_list.hpp"
#include "progress/my_levels.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/one_level_request.hpp"
#include "scenes/play_scene.hpp"
#include "scenes/scene_wiring.hpp"
#include "ui/screens/game_ui_manager.hpp"
#include "ui/screens/level_title.hpp"

namespace tandem {
namespace {

constexpr uint64_t kOptimumSearchStates = 200000;

// The game's kit with a world position of the scene's own: the options, languages, palettes and
// events are the game's, the worlds list and the place in it are not, so nothing this scene does
// moves the game's current world or level.
ProgressKit& OneLevelKit(engine::Engine& e, const ProgressKit& game, LevelsList& world) {
    ProgressKit& kit = FindOrCreate<ProgressKit>(e, "OneLevelProgressKit");
    kit.inputType = game.inputType;
    kit.musicOn = game.musicOn;
    kit.sfxOn = game.sfxOn;
    kit.fourButtonBoxPosition = game.fourButtonBoxPosition;
    kit.levelStepsCount = game.levelStepsCount;
    kit.languages = game.languages;
    kit.currentLanguage = game.currentLanguage;
    kit.equippedPalette = game.equippedPalette;
    kit.userSettings = game.userSettings;
    kit.allColors = game.allColors;
    kit.settingsUpdated = game.settingsUpdated;
    kit.gameDataUpdated = game.gameDataUpdated;
    kit.localizeLanguage = game.localizeLanguage;
    kit.labels = game.labels;

    kit.worlds = &FindOrCreate<DataAssetsList>(e, "OneLevelWorlds");
    kit.worlds->assetsList = {engine::Ref<engine::Asset>(&world)};
    auto position = [&e](const char* name, int value) {
        IntValue& v = FindOrCreate<IntValue>(e, name);
        v.value = value;
        return engine::Ref<IntValue>(&v);
    };
    kit.currentWorld = position("OneLevelCurrentWorld", 0);
    kit.currentLevel = position("OneLevelCurrentLevel", 1);
    kit.furthestWorldReached = position("OneLevelFurthestWorld", 0);
    kit.furthestLevelInThisWorld = position("OneLevelFurthestLevel", 1);
    kit.bonusWorld = &FindOrCreate<BoolValue>(e, "OneLevelBonusWorld");
    kit.bonusWorld->value = false;
    return kit;
}

// The length of a shortest solution, or 0 when the search finds none within its budget (a few
// milliseconds on a level of the editor's sizes; the budget bounds a picture larger than those).
int OptimumOf(const LevelImage& image, const CellCatalogue& catalogue) {
    BoardLoad board = BoardOfLevelImage(image, catalogue, "level");
    if (!board.board) return 0;
    SolveLimits limits;
    limits.maxStates = kOptimumSearchStates;
    SolveResult result = Solve(BoardStateOf(*board.board), limits);
    return result.solved() ? result.optimum : 0;
}

LevelsList& OneLevelWorld(engine::Engine& e, const LevelImage& image,
                          const CellCatalogue& catalogue) {
    Level& level = FindOrCreate<Level>(e, "OneLevel");
    level.levelMap = image;
    level.optimumNumOfSteps = OptimumOf(image, catalogue);
    LevelsList& world = FindOrCreate<LevelsList>(e, "OneLevelWorld");
    if (world.GetNumberOfLevels() == 0) world.AddLevel(level);
    return world;
}

}  // namespace

void BuildOneLevelScene(engine::Engine& engine, BoardKit& kit, ProgressKit& game,
                        const CellCatalogue& catalogue, const PlaySceneOptions& play) {
    const OneLevelRequest& request = engine.Get<OneLevelRequest>();
    const int back = request.returnScene;
    if (request.level.empty()) {
        engine::Log::Warning("no level to play: back to scene " + std::to_string(back));
        engine.scenes().Load(back);
        return;
    }
    ProgressKit& progress =
        OneLevelKit(engine, game, OneLevelWorld(engine, request.level, catalogue));
    PlaySceneOptions options = play;
    options.saveProgress = false;
    options.menuSceneIndex = back;
    BuildPlayScene(engine, kit, progress, options);

    GameBrain* brain = engine.FindObjectOfType<GameBrain>();
    if (!brain) return;
    // The world of one level ends with its level: straight back, without the message that
    // closes the game's last world.
    brain->showMessage = [](const std::string&, std::function<void()> onConfirm) {
        if (onConfirm) onConfirm();
    };
    if (request.myLevelName.empty()) return;
    const std::string name = request.myLevelName;
    if (auto* hud = engine.FindObjectOfType<GameUIManager>())
        if (LevelTitle* title = hud->levelTitle.get()) title->caption = name;
    engine::Ref<IntValue> steps = kit.numberOfSteps;
    engine::Engine* e = &engine;
    Listen(brain->gameObject(), kit.winEvent, [e, name, steps] {
        if (steps) e->Get<MyLevels>().RecordWin(name, steps->value);
    });
}

}  // namespace tandem
