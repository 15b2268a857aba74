#pragma once

#include "content/cell_catalogue.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct BoardKit;
struct ProgressKit;
struct EditorTexts;
class LanguageList;
class LevelEditor;
class MaterialsRecolorList;

// What the level editor is built from: the board's kit and cell types, the progress assets
// (palettes, language), the board materials' colour labels and the editor's texts.
struct EditorSceneAssets {
    BoardKit* kit = nullptr;
    ProgressKit* progress = nullptr;
    CellCatalogue catalogue;
    MaterialsRecolorList* looks = nullptr;
    const EditorTexts* texts = nullptr;
    LanguageList* languages = nullptr;
    // The scene Back and Escape return to.
    int returnScene = 0;
};

// The level editor scene: the drawing of the run's EditorSession shown with the board's looks
// and a button over every cell; above it the back button, the solver's verdict, undo and redo,
// and the board's size; below it what happened last, the tool bar of every cell type and the
// test, save, copy and paste buttons. Works with the pointer, touch, the keys and a gamepad, in
// the player's language (mirrored for right-to-left ones).
LevelEditor& BuildEditorScene(engine::Engine& engine, const EditorSceneAssets& assets);

}  // namespace tandem
