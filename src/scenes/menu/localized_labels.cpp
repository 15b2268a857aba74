/*
 * Keeps a list of texts in step with the current language: RelabelWithLanguage stores the pairs on
 * the host and listens for the language event, and each Relabel walks the list.
 */
#include "scenes/menu/localized_labels.hpp"

#include "localization/language.hpp"
#include "localization/localization_manager.hpp"
#include "localization/localized_text_object.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/scene_wiring.hpp"

namespace tandem {

void LocalizedLabels::Relabel() {
    Language* language = engine().Get<LocalizationManager>().GetLanguage();
    // With no language yet, the texts keep what they show until the next event or enabling.
    if (!language) return;
    for (const auto& [text, object] : labels) {
        // One missing text or object skips only its own pair.
        if (!text || !object) continue;
        language->ChangeFonts({text.get()});
        text->text = object->GetCorrespondingText(language->languageCode);
    }
}

void RelabelWithLanguage(engine::SceneObject& host, ProgressKit& kit,
                         LocalizedLabels::Labels texts) {
    auto& labels = host.AddComponent<LocalizedLabels>();
    labels.labels = std::move(texts);
    engine::Ref<LocalizedLabels> l(&labels);
    Listen(host, kit.localizeLanguage, [l] {
        if (l) l->Relabel();
    });
}

}  // namespace tandem
