#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace tandem {

struct MenuContent;
struct ProgressKit;
class LanguageList;

// What the menu scene is built from: the shared progress assets (worlds, palettes, options,
// language), the menu's own texts and pictures, and the outside links of the home screen.
struct MenuSceneAssets {
    ProgressKit* kit = nullptr;
    const MenuContent* menu = nullptr;
    LanguageList* languages = nullptr;
    // The outside links; a button whose address is empty is not shown.
    std::string moreGamesUrl;
    std::string makerUrl;
    std::string artistUrl;
};

// Scene 0: camera and sky, the splash (once per run), and the menu pages on one sliding canvas:
// home in the middle, the worlds page (with the level select below its world cards) to the
// right, the options to the left and the palettes above; the dialogue box, the scene-change
// cover, keyboard and gamepad navigation, the menu's music and sounds. The saved data is loaded
// when the home screen starts.
void BuildMenuScene(engine::Engine& engine, const MenuSceneAssets& assets);

}  // namespace tandem
