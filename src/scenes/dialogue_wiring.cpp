/*
 * Connects the reward announcements and the level flow to the dialogue box and the scene cover
 * through callbacks that test their reference at the time of the call and fall back to a direct
 * action when it is empty.
 */
#include "scenes/dialogue_wiring.hpp"

#include <string>
#include <utility>

#include "colors/color_palette.hpp"
#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "play/game_brain.hpp"
#include "progress/user_settings.hpp"
#include "ui/dialogue_box.hpp"
#include "ui/scene_transitions.hpp"

namespace tandem {

using engine::Ref;

void WireRewardAnnouncements(UserSettings& settings, DialogueBox& box) {
    Ref<DialogueBox> b(&box);
    settings.AnnounceRewardsWith(box.gameObject(),
                                 [b](const ColorPalette& palette, const std::string& message,
                                     UserSettings::Action onConfirm) {
                                     // With the box gone the confirmation runs at once, so
                                     // whatever waits for it still goes on.
                                     if (!b) {
                                         if (onConfirm) onConfirm();
                                         return;
                                     }
                                     b->UpdateIconMaterial(palette);
                                     b->Message(message, std::move(onConfirm), true);
                                 });
}

void WireLevelFlowScreens(GameBrain& brain, DialogueBox& box, SceneTransitions& cover) {
    Ref<DialogueBox> b(&box);
    brain.showMessage = [b](const std::string& text, std::function<void()> onConfirm) {
        if (b)
            b->Message(text, std::move(onConfirm), false);
        else if (onConfirm)
            onConfirm();
    };
    Ref<SceneTransitions> c(&cover);
    // The engine is held by a bare pointer, so it has to outlive the callback; it is what loads
    // the scene directly when the cover is gone.
    engine::Engine* e = &brain.engine();
    brain.changeScene = [c, e](int scene) {
        if (c)
            c->AnimateIn(scene);
        else
            e->scenes().Load(scene);
    };
}

// The result may outlive the box and then answers false.
std::function<bool()> DialogueShown(DialogueBox& box) {
    Ref<DialogueBox> b(&box);
    return [b] { return b && b->showing(); };
}

}  // namespace tandem
