/*
 * Passes each call on to every entry of the shared list, and does nothing when no list is set;
 * doItManually switches off only the enable and disable paths, so ManualRecolor works either way.
 */
#include "colors/recolor_materials.hpp"

#include "colors/materials_recolor_list.hpp"

namespace tandem {

void RecolorMaterials::ManualRecolor(const ColorPalette& newPalette) {
    if (MaterialsRecolorList* list = materialsList.get())
        for (MatColorMatLabel& m : list->materials) m.ManualRecolor(newPalette);
}

void RecolorMaterials::OnEnable() {
    if (doItManually) return;
    if (MaterialsRecolorList* list = materialsList.get())
        for (MatColorMatLabel& m : list->materials) m.EnableMaterial();
}

void RecolorMaterials::OnDisable() {
    if (doItManually) return;
    if (MaterialsRecolorList* list = materialsList.get())
        for (MatColorMatLabel& m : list->materials) m.DisableMaterial();
}

}  // namespace tandem
