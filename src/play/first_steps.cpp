/*
 * Shows a notice for what the player has not met before: how to play, switches, doors and fragile
 * ground. TipsOfBoard collects the tips as bit flags; LevelReady removes those already seen, joins
 * the rest into one text in the current language and records them after showing it. The board's
 * objects have to exist before LevelReady is called, as they are found by searching the scene.
 */
#include "play/first_steps.hpp"

#include "board/door.hpp"
#include "board/door_switch.hpp"
#include "board/fragile_ground.hpp"
#include "core/asset_holder.hpp"
#include "core/bool_value.hpp"
#include "core/int_value.hpp"
#include "core/live_component.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "play/controls_setter.hpp"
#include "play/game_brain.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/gesture_sprites.hpp"
#include "ui/non_interactive_message.hpp"

namespace tandem {

int FirstSteps::TipsOfBoard() const {
    const GameBrain* b = brain.get();
    if (!b) return 0;
    int tips = 0;
    // Level number 1 of world 0, outside the bonus world; if one of these values is not set, the
    // board does not count as the first.
    bool first = b->currentWorld && b->currentWorld->value == 0 && b->bonusWorld &&
                 !b->bonusWorld->value && b->currentLevelNumber &&
                 b->currentLevelNumber->value == 1;
    if (first) tips |= kControls;
    if (engine().FindObjectOfType<Door>()) tips |= kDoor;
    if (engine().FindObjectOfType<DoorSwitch>()) tips |= kSwitch;
    if (engine().FindObjectOfType<FragileGround>()) tips |= kFragile;
    return tips;
}

void FirstSteps::LevelReady() {
    const GameBrain* b = brain.get();
    // Tips are left out when progress is not saved and when a restart rebuilt the board.
    if (!b || !b->saveProgress || b->rebuiltByRestart()) return;
    SaveLoadManager& saves = engine().Get<SaveLoadManager>();
    // Keeps the flags not yet seen: a board with a door and a switch, where the door tip was seen,
    // leaves only kSwitch.
    int tips = TipsOfBoard() & ~saves.TipsSeen();
    const Language* language = currentLanguage ? currentLanguage->As<Language>() : nullptr;
    NonInteractiveMessage* notice = FindLive<NonInteractiveMessage>(engine());
    // Leaving here records nothing, so the tips stay due for a later level.
    if (!tips || !language || !notice) return;

    std::string text;
    engine::Ref<engine::Sprite> gesture;
    auto say = [&](const engine::Ref<LocalizedTextObject>& words) {
        if (!words) return;
        // Each further tip starts on a new line of the same notice; a tip without a text object
        // adds nothing.
        if (!text.empty()) text += "\n";
        text += words->GetCorrespondingText(language->languageCode);
    };
    if (tips & kControls) {
        int scheme = controls ? controls->scheme() : 2;
        say(scheme == 0 ? tapTip : scheme == 1 ? swipeTip : fourKeysTip);
        // The touch schemes' words come with their gesture; the four-key box shows itself.
        if (scheme == 0) gesture = &TapGestureSprite(engine());
        if (scheme == 1) gesture = &SwipeGestureSprite(engine());
        if (controls) controls->ShowControlHint();
    }
    // A switch opens the doors: said before them.
    if (tips & kSwitch) say(switchTip);
    if (tips & kDoor) say(doorTip);
    if (tips & kFragile) say(fragileTip);
    // With no words to show, the tips are not saved as seen.
    if (text.empty()) return;
    notice->SetupFont(*language);
    notice->ShowMessage(text, language->rightToLeft, gesture);
    saves.SaveTipsSeen(tips);
}

}  // namespace tandem
