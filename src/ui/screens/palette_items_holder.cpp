/*
 * Fills one page of palette entries and equips the palette whose entry is pressed. FillInPage
 * drops what is not to be listed, matches the number of visible entries to the rest and hands each
 * entry its palette, its state and a press action that leads back to SelectItem. SelectItem writes
 * the choice to the user settings, redraws the visible entries from them and then has the choice
 * saved. Ownership and equipment are read from the settings, and the entries mirror them.
 */
#include "ui/screens/palette_items_holder.hpp"

#include "colors/color_palette.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "progress/save_load_manager.hpp"
#include "progress/user_settings.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void PaletteItemsHolder::Awake() {
    if (!rectTransform) rectTransform = engine::RequireRectTransform(gameObject());
}

void PaletteItemsHolder::CheckItemsCount(int requiredCount) {
    while (static_cast<int>(paletteItems.size()) < requiredCount && itemTemplate) {
        engine::Transform* parent = &transform();
        if (!paletteItems.empty() && paletteItems.front())
            parent = paletteItems.front()->transform().parent();
        engine::SceneObject& made = engine().Instantiate(*itemTemplate, parent);
        PaletteItem* item = made.GetComponent<PaletteItem>();
        // Without a PaletteItem on the made object the list does not grow, so going on would loop
        // without end.
        if (!item) break;
        paletteItems.push_back(item);
    }
    // Surplus entries are hidden, not destroyed, and serve a later, fuller page: with four entries
    // and one palette, entries 1 to 3 are switched off.
    for (size_t i = 0; i < paletteItems.size(); ++i)
        if (paletteItems[i])
            SetShown(&paletteItems[i]->gameObject(), static_cast<int>(i) < requiredCount);
}

void PaletteItemsHolder::FillInPage(UserSettings& userSettings,
                                    std::vector<ColorPalette*> palettes) {
    // Special-date palettes the player has not been given are not listed at all.
    for (size_t i = palettes.size(); i-- > 0;)
        if (!palettes[i] || (palettes[i]->paletteData.onSpecialDate &&
                             !userSettings.PaletteIsOwned(palettes[i]->name())))
            palettes.erase(palettes.begin() + long(i));
    CheckItemsCount(static_cast<int>(palettes.size()));
    lang_ = CurrentLanguage(engine());
    Language* language = lang_.get();
    if (!language) return;
    engine::Ref<PaletteItemsHolder> self(this);
    engine::Ref<UserSettings> settings(&userSettings);
    for (size_t i = 0; i < palettes.size() && i < paletteItems.size(); ++i) {
        PaletteItem* item = paletteItems[i].get();
        if (!item) continue;
        ColorPalette& palette = *palettes[i];
        engine::Ref<PaletteItem> entry(item);
        item->FillInItem(palette, *language, userSettings.PaletteIsOwned(palette.name()),
                         userSettings.PaletteIsEquipped(palette.name()), [self, settings, entry] {
                             // The press comes long after this call, so the action holds Refs and
                             // tests them then.
                             if (self && settings && entry) self->SelectItem(*settings, *entry);
                         });
    }
}

void PaletteItemsHolder::SelectItem(UserSettings& userSettings, PaletteItem& paletteSelected) {
    paletteSelected.SetInUse(true);
    if (ColorPalette* palette = paletteSelected.shownPalette.get())
        userSettings.EquipPalette(*palette);
    for (auto& item : paletteItems) {
        PaletteItem* entry = item.get();
        // A hidden entry may still carry the palette of an earlier page.
        if (!entry || !entry->gameObject().activeSelf() || !entry->shownPalette) continue;
        const std::string& name = entry->shownPalette->name();
        // RefreshItem leaves the press action in place; FillInItem would replace it, perhaps while
        // this very call runs inside it.
        entry->RefreshItem(userSettings.PaletteIsOwned(name), userSettings.PaletteIsEquipped(name));
    }
    engine().Get<SaveLoadManager>().SaveCurrentColor();
}

void PaletteItemsHolder::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    tweens.KillTweensOf(gameObject());
    // Fades are bound to the group's object and slides to the rectangle's, and neither need be
    // this one.
    if (canvasGroup) tweens.KillTweensOf(canvasGroup->gameObject());
    if (rectTransform) tweens.KillTweensOf(rectTransform->gameObject());
}

}  // namespace tandem
