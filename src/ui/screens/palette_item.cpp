#include "ui/screens/palette_item.hpp"

#include "colors/color_palette.hpp"
#include "colors/recolor_material.hpp"
#include "engine/scene_object.hpp"
#include "localization/language.hpp"
#include "localization/localized_text_object.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void PaletteItem::RefreshItem(bool owned, bool inUse) {
    isOwned = owned;
    isInUse = inUse;
    SetShown(lockImage ? &lockImage->gameObject() : nullptr, !owned);
    SetShown(backgroundImage ? &backgroundImage->gameObject() : nullptr, inUse);
    SetPressable(itemButton.get(), owned && !inUse);
    // The equipped palette cannot be pressed but keeps its full colours (its highlight tells it
    // apart); one not owned shows greyed under its lock.
    if (itemButton)
        itemButton->colors.disabledColor =
            owned ? engine::Color::White() : engine::ColorBlock{}.disabledColor;
}

void PaletteItem::SetInUse(bool inUse) {
    isInUse = inUse;
    SetShown(backgroundImage ? &backgroundImage->gameObject() : nullptr, inUse);
}

void PaletteItem::FillInItem(ColorPalette& palette, const Language& lang, bool owned, bool inUse,
                             Action onClicked) {
    shownPalette = palette;
    RefreshItem(owned, inUse);
    lang.ChangeFonts({headerText.get(), descriptionText.get()});
    // The preview leads in reading order: first on the left, or last (on the right) for a
    // right-to-left language.
    if (itemImage) {
        if (lang.rightToLeft)
            itemImage->transform().SetAsLastSibling();
        else
            itemImage->transform().SetAsFirstSibling();
    }
    if (headerText)
        headerText->text = palette.paletteName
                               ? palette.paletteName->GetCorrespondingText(lang.languageCode)
                               : palette.name();
    if (descriptionText)
        descriptionText->text =
            palette.description ? palette.description->GetCorrespondingText(lang.languageCode) : "";
    if (RecolorMaterial* material = paletteMaterial.get()) {
        material->ManualRecolor(palette);
        if (itemImage) itemImage->material = material->targetMaterial;
    }
    for (auto& swatch : swatchMaterials)
        if (swatch) swatch->ManualRecolor(palette);
    clickAction_ = owned ? std::move(onClicked) : Action();
}

void PaletteItem::ClickOnItem() {
    if (clickAction_) clickAction_();
}

}  // namespace tandem
