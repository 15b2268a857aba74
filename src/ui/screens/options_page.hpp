#pragma once

#include <string>

#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "localization/localized_text_object.hpp"

namespace tandem {

// The options: input scheme, music and sound effects, deleting all progress, outside links,
// and (on the home screen) the credits and the version. The in-game panel is the same page
// without credits and version, with a way back to the menu.
class OptionsPage : public engine::Component {
  public:
    bool inGameOptions = false;
    engine::Ref<engine::Button> buttonInput;
    engine::Ref<engine::Button> swipeInput;
    engine::Ref<engine::Button> fourKeyInput;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> sfxToggle;
    engine::Ref<IntValue> inputType;
    engine::Ref<IntValue> musicOn;
    engine::Ref<IntValue> sfxOn;
    engine::Ref<GameEvent> saveGameOptions;
    engine::Ref<GameEvent> loadGameOptions;
    engine::Ref<GameEvent> loadGameData;
    engine::Ref<engine::Text> controlsText;
    engine::Ref<engine::Text> soundText;
    engine::Ref<engine::Text> designCreditsText, fontsCreditsText, soundCreditsText;
    engine::Ref<LocalizedTextObject> designCreditsTextObject, fontsCreditsTextObject,
        soundCreditsTextObject;
    engine::Ref<engine::Text> versionText;
    // The scheme buttons' labels, relabelled with the language (tap, swipe, four keys).
    engine::Ref<engine::Text> buttonInputText, swipeInputText, fourKeyInputText;

    void ChangeInput(int inputIndex);
    void ChangeMusic(bool valueChanged);
    void ChangeSFX(bool valueChanged);
    void ResetProgress();
    // Empties the store, reloads options and progress, then reloads the menu scene so every
    // screen is rebuilt from the empty store.
    void DeleteProgress();
    void GoHome();
    void GoToURL(const std::string& url);
    void LocalizeText();
    void SetCurrentVersionText();

  protected:
    void OnEnable() override;

  private:
    void ShowInput(int inputIndex);
};

// The application's version as the player reads it ("0.1.0").
const char* ApplicationVersion();

}  // namespace tandem
