/*
 * Fills a page of palette entries and equips the palette whose entry is pressed. FillInPage drops
 * the palettes that must not be listed, has CheckItemsCount match the number of entries, then
 * gives each entry a callback leading to SelectItem. SelectItem changes the user settings, redraws
 * the visible entries from them and saves. Entries are kept between pages and hidden when not
 * needed, so an entry can still hold a palette from an earlier page.
 */
#include "ui/screens/ui_palette_items_holder.hpp"

#include "colors/s_color_palette.hpp"
#include "engine/engine.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "progress/s_user_settings.hpp"
#include "progress/save_load_manager.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void UI_PaletteItemsHolder::Awake() {
    if (!rectTransform) rectTransform = engine::RequireRectTransform(gameObject());
}

void UI_PaletteItemsHolder::CheckItemsCount(int requiredCount) {
    // With 2 entries and 4 required, two more are made; with 4 entries and 1 required, none is
    // made and the last three are hidden below.
    while (static_cast<int>(paletteItems.size()) < requiredCount && itemTemplate) {
        engine::Transform* parent = &transform();
        if (!paletteItems.empty() && paletteItems.front())
            parent = paletteItems.front()->transform().parent();
        engine::SceneObject& made = engine().Instantiate(*itemTemplate, parent);
        UI_PaletteItem* item = made.GetComponent<UI_PaletteItem>();
        // A template without this component would never lengthen the list, so the loop has to end
        // here.
        if (!item) break;
        paletteItems.push_back(item);
    }
    for (size_t i = 0; i < paletteItems.size(); ++i)
        if (paletteItems[i])
            SetShown(&paletteItems[i]->gameObject(), static_cast<int>(i) < requiredCount);
}

void UI_PaletteItemsHolder::FillInPage(S_UserSettings& userSettings,
                                       std::vector<S_ColorPalette*> palettes) {
    // Special-date palettes the player has not been given are not listed at all.
    for (size_t i = palettes.size(); i-- > 0;)
        if (!palettes[i] ||
            (palettes[i]->paletteData.onSpecialDate && !userSettings.PaletteIsOwned(palettes[i]->name())))
            palettes.erase(palettes.begin() + long(i));
    // Counted after the filtering, so three entries show if one of four palettes was dropped, with
    // no gap between them. Null palettes are gone too, which the dereference below relies on.
    CheckItemsCount(static_cast<int>(palettes.size()));
    lang = CurrentLanguage(engine());
    Language* language = lang.get();
    if (!language) return;
    engine::Ref<UI_PaletteItemsHolder> self(this);
    engine::Ref<S_UserSettings> settings(&userSettings);
    // Entries can be fewer than palettes when there is no template to make more, hence both
    // bounds.
    for (size_t i = 0; i < palettes.size() && i < paletteItems.size(); ++i) {
        UI_PaletteItem* item = paletteItems[i].get();
        if (!item) continue;
        S_ColorPalette& palette = *palettes[i];
        engine::Ref<UI_PaletteItem> entry(item);
        item->FillInItem(palette, *language, userSettings.PaletteIsOwned(palette.name()),
                         userSettings.PaletteIsEquipped(palette.name()), [self, settings, entry] {
                             if (self && settings && entry) self->SelectItem(*settings, *entry);
                         });
    }
}

void UI_PaletteItemsHolder::SelectItem(S_UserSettings& userSettings,
                                       UI_PaletteItem& paletteSelected) {
    // The highlight appears first; the loop below then redraws all visible entries from the
    // settings, which takes it off the palette equipped before and makes that one pressable again.
    paletteSelected.SetInUse(true);
    if (S_ColorPalette* palette = paletteSelected.myPalette.get()) userSettings.EquipPalette(*palette);
    for (auto& item : paletteItems) {
        UI_PaletteItem* entry = item.get();
        // A hidden entry may hold a palette left from a fuller page, so it is skipped.
        if (!entry || !entry->gameObject().activeSelf() || !entry->myPalette) continue;
        const std::string& name = entry->myPalette->name();
        entry->RefreshItem(userSettings.PaletteIsOwned(name), userSettings.PaletteIsEquipped(name));
    }
    SaveLoadManager::Instance(engine()).SaveCurrentColor();
}

void UI_PaletteItemsHolder::StopTweens() {
    auto& tweens = engine().Get<engine::TweenManager>();
    tweens.KillTweensOf(gameObject());
    if (canvasGroup) tweens.KillTweensOf(canvasGroup->gameObject());
    if (rectTransform) tweens.KillTweensOf(rectTransform->gameObject());
}

}  // namespace tandem
