/*
 * Passes enabling, disabling and manual recolouring on to each entry of a materials list. The
 * entries live in the list asset, so components sharing that list act on the same ones.
 */
#include "colors/recolor_materials.hpp"

#include "colors/s_materials_recolor_list.hpp"

namespace tandem {

void RecolorMaterials::ManualRecolor(const S_ColorPalette& newPalette) {
    if (S_MaterialsRecolorList* list = materialsList.get())
        for (MatColorMatLabel& m : list->materials) m.ManualRecolor(newPalette);
}

void RecolorMaterials::OnEnable() {
    // ManualRecolor does not test this flag and works in either mode.
    if (doItManually) return;
    if (S_MaterialsRecolorList* list = materialsList.get())
        for (MatColorMatLabel& m : list->materials) m.EnableMaterial();
}

void RecolorMaterials::OnDisable() {
    if (doItManually) return;
    if (S_MaterialsRecolorList* list = materialsList.get())
        for (MatColorMatLabel& m : list->materials) m.DisableMaterial();
}

}  // namespace tandem
