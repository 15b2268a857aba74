#pragma once

#include <optional>
#include <string>

#include "content/board_content.hpp"
#include "scenes/play_scene.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct ProgressKit;
class S_MaterialsRecolorList;

// Everything the game reads from content/: the board's cells, languages and sounds, and the
// worlds, palettes and saved-data assets.
struct GameContent {
    BoardContent board;
    ProgressKit* progress = nullptr;
    // The colour labels the board's materials follow.
    S_MaterialsRecolorList* looks = nullptr;
};

struct GameContentLoad {
    std::optional<GameContent> content;
    std::string error;  // "FILE: problem" when content is empty
};

// Reads the whole of DIR into `engine`'s assets.
GameContentLoad LoadGameContent(engine::Engine& engine, const std::string& contentDir);

// Makes the saved-data manager (kept for the whole run), loads what the store holds and opens the
// play scene (1) at the saved world and level, or at the first level of the game. Until the menu
// scene has a builder of its own, scene 0 starts the game again where the saved progress stands.
void StartGame(engine::Engine& engine, GameContent& content, const PlaySceneOptions& play,
               bool fromFirstLevel = false);

}  // namespace tandem
