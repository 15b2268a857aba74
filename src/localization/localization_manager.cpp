/*
 * Reads the current language through its holder on every call, so a changed holder takes effect at
 * once.
 */
#include "localization/localization_manager.hpp"

#include "engine/log.hpp"

namespace tandem {

Language* LocalizationManager::GetLanguage() const {
    const AssetHolder* holder = currentLanguage.get();
    if (!holder) {
        engine::Log::Error(kMissingHolder);
        return nullptr;
    }
    return holder->As<Language>();
}

}  // namespace tandem
