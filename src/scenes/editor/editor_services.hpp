#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace tandem {

class LevelEditor;
struct MyLevelEntry;

// Wires the run's services into the editor: Save keeps the level in My levels, Copy and Paste
// go through the clipboard, Test-play plays the drawing in the one-level scene, which comes
// back to `editorScene` afterwards.
void WireEditorServices(engine::Engine& engine, LevelEditor& editor, int editorScene);

// The first free name of the form "Level 01", "Level 02", ... among `taken`.
std::string NextLevelName(const std::vector<MyLevelEntry>& taken);

}  // namespace tandem
