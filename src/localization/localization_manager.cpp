#include "localization/localization_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {

engine::Ref<LocalizationManager> LocalizationManager::instance;

LocalizationManager* LocalizationManager::Instance(engine::Engine& engine) {
    // A manager of another engine (an earlier run in the same process) never serves this one.
    LocalizationManager* live = instance.get();
    if (live && &live->engine() == &engine) return live;

    instance.reset();
    for (LocalizationManager* found : engine.FindObjectsOfType<LocalizationManager>()) {
        if (!found->isActiveAndEnabled()) continue;
        instance = found;
        return found;
    }
    engine::Log::Error(kMissingManager);
    return nullptr;
}

Language* LocalizationManager::GetLanguage() const {
    const AssetHolder* holder = currentLanguage.get();
    return holder ? holder->As<Language>() : nullptr;
}

void LocalizationManager::Start() {
    gameObject().DontDestroyOnLoad();
}

void LocalizationManager::OnDisable() {
    if (instance.get() == this) instance.reset();
}

}  // namespace tandem
