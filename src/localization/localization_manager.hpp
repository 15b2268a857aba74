#pragma once

#include <string_view>

#include "core/asset_holder.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "localization/language.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Hands out the current language. The manager of the first scene survives every scene load, so
// one manager serves the whole run; it is found lazily by the first Instance() call.
class LocalizationManager : public engine::Component {
  public:
    static constexpr std::string_view kMissingManager =
        "An active LocalizationManager is needed in the scene";

    // The current-language holder.
    engine::Ref<AssetHolder> currentLanguage;

    // The active manager: the one found last, if it is still alive and enabled; otherwise the
    // first active and enabled manager of the loaded scenes. None (with an error in the log)
    // when there is no such manager.
    static LocalizationManager* Instance(engine::Engine& engine);
    // The language held by the current-language holder; null when there is none.
    Language* GetLanguage() const;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    static engine::Ref<LocalizationManager> instance;
};

}  // namespace tandem
