#pragma once

#include <vector>

#include "core/asset_holder.hpp"
#include "core/game_event.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/template.hpp"
#include "localization/language.hpp"
#include "localization/language_list.hpp"

namespace tandem {

class LanguageSelector;

// One language of the selector: its own name in its own script, and its icon.
class LanguageButton : public engine::Component {
  public:
    engine::Ref<Language> language;
    engine::Ref<engine::Text> languageName;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Button> button;

    void FillIn(Language& lang, LanguageSelector& selectr);
    void SelectLanguage();

  private:
    engine::Ref<LanguageSelector> selector_;
};

// Lists every language as a button; pressing one makes it the language of the whole game.
class LanguageSelector : public engine::Component {
  public:
    engine::Ref<AssetHolder> currentLanguage;
    engine::Ref<LanguageList> allLanguages;
    engine::Ref<engine::Template> languageButton;
    engine::Ref<GameEvent> localizeEvent;

    void InitLanguageSelector();
    void ChangeLanguage(Language& lang, engine::Button* selectedButton);
    const std::vector<engine::Ref<engine::SceneObject>>& buttons() const { return allButtons_; }

  protected:
    void OnEnable() override { InitLanguageSelector(); }

  private:
    std::vector<engine::Ref<engine::SceneObject>> allButtons_;
};

}  // namespace tandem
