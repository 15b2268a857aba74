#include "scenes/game_start.hpp"

#include "content/board_kit.hpp"
#include "content/look_labels.hpp"
#include "content/progress_content.hpp"
#include "core/s_bool.hpp"
#include "core/s_int.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"

namespace tandem {

GameContentLoad LoadGameContent(engine::Engine& e, const std::string& dir) {
    BoardContentLoad board = LoadBoardContent(e, dir);
    if (!board.content) return {std::nullopt, board.error};
    GameContent content;
    content.board = std::move(*board.content);
    BoardKit& kit = *content.board.kit;
    ProgressContentLoad progress =
        LoadProgressContent(e, dir, *content.board.languages, kit.currentLanguage.get(), nullptr,
                            kit.numberOfSteps.get());
    if (!progress.kit) return {std::nullopt, progress.error};
    content.progress = progress.kit;
    LookLabelsLoad looks = LoadLookLabels(e, dir + "/cells.json", kit, *progress.kit);
    if (!looks.list) return {std::nullopt, looks.error};
    content.looks = looks.list;
    return {std::move(content), ""};
}

void StartGame(engine::Engine& e, GameContent& content, const PlaySceneOptions& play,
               bool fromFirstLevel) {
    engine::SceneObject& o = e.CreateObject("SaveLoadManager");
    o.DontDestroyOnLoad();
    auto& manager = o.AddComponent<SaveLoadManager>();
    content.progress->Wire(manager);
    manager.StartSaveLoadManager();
    if (fromFirstLevel) {
        content.progress->CurrentWorld->value = 0;
        content.progress->currentLevel->value = 1;
        content.progress->bonusWorld->value = false;
    }
    for (int index : {0, 1})
        e.scenes().Register(index, [&content, play, index](engine::Engine& en) {
            // Coming back from the end of the game, the saved progress says where to go on.
            if (SaveLoadManager* m = SaveLoadManager::Existing(); m && index == 0)
                m->LoadWorldLevelsData();
            PlaySceneOptions options = play;
            if (!options.looks) options.looks = content.looks;
            BuildPlayScene(en, *content.board.kit, *content.progress, options);
        });
    e.scenes().LoadImmediately(1);
}

}  // namespace tandem
