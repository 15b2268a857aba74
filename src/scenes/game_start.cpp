/*
 * Loads the game's content in one go and then starts the game on it. Loading runs in a fixed
 * order, because the later parts need the board's kit, languages and catalogue, and stops at the
 * first part that fails. Starting sets up saved progress first, then registers a builder for each
 * scene, and opens the first scene last. The builders refer to the loaded content instead of
 * copying it, so the GameContent must stay in place for as long as scenes can be opened.
 */
#include "scenes/game_start.hpp"

#include "content/board_kit.hpp"
#include "content/look_labels.hpp"
#include "content/progress_content.hpp"
#include "core/bool_value.hpp"
#include "core/int_value.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "progress/progress_kit.hpp"
#include "progress/save_load_manager.hpp"
#include "scenes/editor/editor_scene.hpp"
#include "scenes/menu/options_page.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/one_level_scene.hpp"
#include "scenes/scene_index.hpp"

namespace tandem {

// Each loader returns its result or an error, and the first error is passed on with no content, so
// a caller never gets a half-filled GameContent.
GameContentLoad LoadGameContent(engine::Engine& e, const std::string& dir) {
    BoardContentLoad board = LoadBoardContent(e, dir);
    if (!board.content) return {std::nullopt, board.error};
    GameContent content;
    content.board = std::move(*board.content);
    // The kit is reached through the content only after the board has been moved into it; the
    // moved-from `board.content` must not be used from here on.
    BoardKit& kit = *content.board.kit;
    ProgressContentLoad progress =
        LoadProgressContent(e, dir, *content.board.languages, kit.currentLanguage.get(), nullptr,
                            kit.numberOfSteps.get(), &content.board.catalogue);
    if (!progress.kit) return {std::nullopt, progress.error};
    content.progress = progress.kit;
    // The labels need both the board and the progress kit, so they come after the two.
    LookLabelsLoad looks = LoadLookLabels(e, content.board, *progress.kit);
    if (!looks.list) return {std::nullopt, looks.error};
    content.looks = looks.list;
    content.timeServiceUrl = progress.timeServiceUrl;
    content.links = progress.links;
    MenuContentLoad menu = LoadMenuContent(e, dir, *content.board.languages);
    if (!menu.content) return {std::nullopt, menu.error};
    content.menu = std::move(*menu.content);
    EditorTextsLoad editor =
        LoadEditorTexts(e, dir, *content.board.languages, content.board.catalogue);
    if (!editor.texts) return {std::nullopt, editor.error};
    content.editor = std::move(*editor.texts);
    return {std::move(content), ""};
}

void StartGame(engine::Engine& e, GameContent& content, const PlaySceneOptions& play,
               bool fromFirstLevel, int firstScene) {
    InstallSaveLoadManager(e, *content.progress).StartSaveLoadManager();
    // This has to follow the manager's start, which loads the saved position; set earlier, these
    // values could be overwritten by it. Worlds count from 0 and levels from 1, so 0 and 1 mean
    // the first level of the first world.
    if (fromFirstLevel) {
        content.progress->currentWorld->value = 0;
        content.progress->currentLevel->value = 1;
        content.progress->bonusWorld->value = false;
    }
    // The asset structs are filled when the scene is built, not here, so the builder sees the
    // content as it is at that moment.
    e.scenes().Register(0, [&content](engine::Engine& en) {
        MenuSceneAssets menu;
        menu.kit = content.progress;
        menu.menu = &content.menu;
        menu.languages = content.board.languages;
        menu.moreGamesUrl = content.links.moreGames;
        menu.makerUrl = content.links.maker;
        menu.artistUrl = content.links.artist;
        BuildMenuScene(en, menu);
    });
    // A copy, so that gaps can be filled without touching the caller's options. Looks or a panel
    // that the caller has set are kept.
    PlaySceneOptions options = play;
    if (!options.looks) options.looks = content.looks;
    if (!options.optionsPanel) {
        // Plain pointers are captured because the panel is built later, when the locals here are
        // gone; what they point to has to live on.
        ProgressKit* kit = content.progress;
        const MenuContent* texts = &content.menu;
        options.optionsPanel = [kit, texts](engine::Engine& en, engine::Transform& canvas) {
            return BuildInGameOptions(en, *kit, texts, canvas);
        };
    }
    // `options` is captured by value, so its defaults must be filled in before this line. The play
    // scene and the one-level scene each get their own copy.
    e.scenes().Register(kPlaySceneIndex, [&content, options](engine::Engine& en) {
        BuildPlayScene(en, *content.board.kit, *content.progress, options);
    });
    e.scenes().Register(kOneLevelSceneIndex, [&content, options](engine::Engine& en) {
        BuildOneLevelScene(en, *content.board.kit, *content.progress, content.board.catalogue,
                           options);
    });
    e.scenes().Register(kEditorSceneIndex, [&content](engine::Engine& en) {
        EditorSceneAssets editor;
        editor.kit = content.board.kit;
        editor.progress = content.progress;
        editor.catalogue = content.board.catalogue;
        editor.looks = content.looks;
        editor.texts = &content.editor;
        editor.languages = content.board.languages;
        editor.returnScene = kMenuSceneIndex;
        BuildEditorScene(en, editor);
    });
    // Comes last, since the scene opened here, and those reached from it, need their builders
    // registered.
    e.scenes().LoadImmediately(firstScene);
}

}  // namespace tandem
