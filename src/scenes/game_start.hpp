#pragma once

#include <optional>
#include <string>

#include "content/board_content.hpp"
#include "content/menu_content.hpp"
#include "content/progress_content.hpp"
#include "scenes/editor/editor_texts.hpp"
#include "scenes/play_scene.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct ProgressKit;
class MaterialsRecolorList;

// Everything the game reads from content/: the board's cells, languages and sounds, and the
// worlds, palettes and saved-data assets.
struct GameContent {
    BoardContent board;
    ProgressKit* progress = nullptr;
    // The colour labels the board's materials follow.
    MaterialsRecolorList* looks = nullptr;
    // The menu's texts and pictures.
    MenuContent menu;
    std::string timeServiceUrl;  // game.json's date service address ("" for none)
    GameLinks links;             // the menus' outside links ("" hides a button)
    // The level editor's texts.
    EditorTexts editor;
};

struct GameContentLoad {
    std::optional<GameContent> content;
    std::string error;  // "FILE: problem" when content is empty
};

// Reads the whole of DIR into `engine`'s assets.
GameContentLoad LoadGameContent(engine::Engine& engine, const std::string& contentDir);

// Makes the saved-data manager (kept for the whole run), loads what the store holds, registers
// the menu scene (0), the play scene (1, with the in-game options panel), the one-level scene
// (2, OneLevelRequest's level) and the level editor (kEditorSceneIndex) and opens `firstScene`:
// the menu, or the play scene at the saved world and level (at the first level of the game with
// `fromFirstLevel`).
void StartGame(engine::Engine& engine, GameContent& content, const PlaySceneOptions& play,
               bool fromFirstLevel = false, int firstScene = 0);

}  // namespace tandem
