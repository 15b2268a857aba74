#pragma once

#include <string>
#include <utility>

#include "colors/color_palette.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/ref.hpp"
#include "progress/progress_fixture.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/ui_builders.hpp"

namespace tandem::testing {

// The progress scene with what the screens stand on: a canvas named "Canvas" and the scene's
// dialogue box, which announces the rewards as the scenes wire it.
struct ScreensScene : ProgressScene {
    DialogueBox* box = nullptr;

    ScreensScene() {
        engine::SceneObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::Engine::ConstructionScope scope(engine);
        box = &BuildDialogueBox(engine, canvas.transform());
        engine::Ref<DialogueBox> b(box);
        kit.userSettings->AnnounceRewardsWith(
            box->gameObject(), [b](const ColorPalette& palette, const std::string& text,
                                   UserSettings::Action onConfirm) {
                b->UpdateIconMaterial(palette);
                b->Message(text, std::move(onConfirm), true);
            });
    }
};

}  // namespace tandem::testing
