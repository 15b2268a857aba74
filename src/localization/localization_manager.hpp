#pragma once

#include <string_view>

#include "core/asset_holder.hpp"
#include "engine/ref.hpp"
#include "engine/subsystem.hpp"
#include "localization/language.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Hands out the current language: the one the run's current-language holder holds. One manager
// serves the whole run, an engine subsystem (engine.Get<LocalizationManager>()); the scenes give
// it the holder.
class LocalizationManager : public engine::Subsystem {
  public:
    static constexpr std::string_view kMissingHolder =
        "The localization manager has no current-language holder";

    explicit LocalizationManager(engine::Engine& /*engine*/) {}

    // The current-language holder.
    engine::Ref<AssetHolder> currentLanguage;

    // The language held by the current-language holder; null when it holds none, and null with
    // an error in the log when there is no holder.
    Language* GetLanguage() const;
};

}  // namespace tandem
