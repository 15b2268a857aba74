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
    engine::Ref<engine::Button> ButtonInput;
    engine::Ref<engine::Button> SwipeInput;
    engine::Ref<engine::Button> FourKeyInput;
    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::Toggle> SFXToggle;
    engine::Ref<IntValue> InputType;
    engine::Ref<IntValue> MusicOn;
    engine::Ref<IntValue> SFXOn;
    engine::Ref<GameEvent> SaveGameOptions;
    engine::Ref<GameEvent> LoadGameOptions;
    engine::Ref<GameEvent> LoadGameData;
    engine::Ref<engine::Text> ControlsText;
    engine::Ref<engine::Text> SoundText;
    engine::Ref<engine::Text> designCreditsText, fontsCreditsText, soundCreditsText;
    engine::Ref<LocalizedTextObject> designCreditsTextObject, fontsCreditsTextObject,
        soundCreditsTextObject;
    engine::Ref<engine::Text> versionText;
    // The scheme buttons' labels, relabelled with the language (tap, swipe, four keys).
    engine::Ref<engine::Text> ButtonInputText, SwipeInputText, FourKeyInputText;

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
