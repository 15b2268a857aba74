#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace tandem {

class AssetHolder;
class ControlsSetter;
class GameBrain;
class LocalizedTextObject;

// The lessons a new player meets: the game's first level teaches the controls of the scheme in
// use (a few words on the notice and its gesture: the scheme's controls light up or shake), and
// the first level with a door, a switch or fragile ground says what it does. Each lesson is said
// once: the store keeps those seen (SaveLoadManager::TipsSeen). A level played on its own (the
// level flow saves nothing) teaches nothing.
class FirstSteps : public engine::Component {
  public:
    enum Tip { kControls = 1, kDoor = 2, kSwitch = 4, kFragile = 8 };

    engine::Ref<ControlsSetter> controls;
    engine::Ref<GameBrain> brain;
    engine::Ref<AssetHolder> currentLanguage;
    // The lessons' words: one per scheme (tap, swipe, four keys), then the board's.
    engine::Ref<LocalizedTextObject> tapTip, swipeTip, fourKeysTip;
    engine::Ref<LocalizedTextObject> doorTip, switchTip, fragileTip;

    // A new board is built: says what it has to teach that was not said before.
    void LevelReady();

    // The lessons the board in play has to teach, whether seen or not.
    int TipsOfBoard() const;
};

}  // namespace tandem
