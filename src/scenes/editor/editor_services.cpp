/*
 * Fills the LevelEditor's callbacks with calls to the engine's services, so the editor itself
 * needs to know none of them. Each callback fetches its service when it runs and keeps only the
 * engine pointer, which must outlive the editor.
 */
#include "scenes/editor/editor_services.hpp"

#include <algorithm>
#include <cstdio>

#include "board/level_image.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/platform/clipboard.hpp"
#include "progress/my_levels.hpp"
#include "scenes/editor/level_editor.hpp"
#include "scenes/one_level_request.hpp"
#include "ui/scene_transitions.hpp"

namespace tandem {

// Fills gaps first: with "Level 01" and "Level 03" taken it returns "Level 02". The list is
// finite, so the loop ends. Numbers past 99 simply grow wider, as in "Level 100".
std::string NextLevelName(const std::vector<MyLevelEntry>& taken) {
    for (int n = 1;; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "Level %02d", n);
        const bool used = std::any_of(taken.begin(), taken.end(),
                                      [&](const MyLevelEntry& e) { return e.name == name; });
        if (!used) return name;
    }
}

void WireEditorServices(engine::Engine& e, LevelEditor& editor, int editorScene) {
    engine::Engine* en = &e;
    editor.save = [en](const std::string& name, const LevelImage& level) {
        return en->Get<MyLevels>().Save(name, level);
    };
    // Lists the saved levels anew on each call, so names saved meanwhile count as taken.
    editor.nameForSave = [en] { return NextLevelName(en->Get<MyLevels>().List()); };
    editor.copy = [en](const std::string& code) { en->Get<engine::Clipboard>().SetText(code); };
    editor.paste = [en](engine::Clipboard::TextDone done) {
        en->Get<engine::Clipboard>().RequestText(std::move(done));
    };
    editor.testPlay = [en, editorScene](const LevelImage& level, const std::string& savedName) {
        // The request is filled before the scene change starts, because it carries the level
        // across to the next scene.
        auto& request = en->Get<OneLevelRequest>();
        request.level = level;
        request.myLevelName = savedName;
        request.returnScene = editorScene;
        if (auto* cover = FindLive<SceneTransitions>(*en))
            cover->AnimateIn(kOneLevelSceneIndex);
        else
            en->scenes().Load(kOneLevelSceneIndex);
    };
}

}  // namespace tandem
