#pragma once

#include <string>

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "localization/language.hpp"
#include "localization/localization_manager.hpp"

namespace tandem {

// The current language, or null (the manager logs why).
inline Language* CurrentLanguage(engine::Engine& engine) {
    return engine.Get<LocalizationManager>().GetLanguage();
}

inline void SetPressable(engine::Button* button, bool pressable) {
    if (button) button->interactable = pressable;
}

inline void SetShown(engine::SceneObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// A group's look at once: shown and usable, or transparent and letting the pointer through.
inline void SetGroupNow(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->alpha = on ? 1.0f : 0.0f;
    group->interactable = on;
    group->blocksRaycasts = on;
}

// A whole number with at least two digits ("07", "12", "123"); negatives keep their sign.
inline std::string TwoDigits(int n) {
    std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

}  // namespace tandem
