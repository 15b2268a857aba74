/*
 * Shows the listed palettes in blocks of four and slides between two holders, so that one can
 * leave while the other comes in. StartingPage sorts the palettes and opens the block with the
 * equipped one; NextPage and PreviousPage go through Turn, which swaps the holders, moves the
 * block and refills. selectedPage_ says which holder is in front, and firstPaletteInPage_ where
 * its block starts in Listed(). Turn does not check the range itself: it relies on CheckNavigation
 * having closed the button at either end.
 */
#include "ui/screens/palettes_page.hpp"

#include <algorithm>

#include "colors/color_palette.hpp"
#include "engine/scene_object.hpp"
#include "progress/palettes_list.hpp"
#include "progress/user_settings.hpp"
#include "ui/screens/screen_common.hpp"
#include "ui/screens/screen_tweens.hpp"

namespace tandem {

void PalettesPage::StopPageTweens() {
    for (auto& holder : paletteItemsHolders)
        if (holder) holder->StopTweens();
}

void PalettesPage::StartingPage() {
    PalettesList* palettes = allPalettes.get();
    UserSettings* settings = userSettings.get();
    if (!palettes || !settings) return;
    // Special-date palettes after all others, each group in its former order; the order stays
    // for the rest of the run.
    std::stable_sort(palettes->allColors.begin(), palettes->allColors.end(),
                     [](const engine::Ref<ColorPalette>& a, const engine::Ref<ColorPalette>& b) {
                         bool sa = a && a->paletteData.onSpecialDate;
                         bool sb = b && b->paletteData.onSpecialDate;
                         // True just for an ordinary palette against a special-date one; two of a
                         // kind compare as equal, and a null counts as ordinary.
                         return !sa && sb;
                     });
    selectedPage_ = 0;
    std::vector<ColorPalette*> listed = Listed();
    std::vector<engine::Ref<ColorPalette>> listedRefs(listed.begin(), listed.end());
    // The index is sought in the listed palettes, since the blocks are cut from that list. A
    // negative result becomes 0 and opens the first block.
    int equipped = std::max(settings->GetIndexOfEquippedPalette(listedRefs), 0);
    // Integer division finds the start of the block: index 6 gives 4 * (6 / 4) = 4.
    firstPaletteInPage_ = kPalettesPerPage * (equipped / kPalettesPerPage);
    // Must come before the holder is put at the origin, or a slide still running would carry it
    // off again.
    StopPageTweens();
    FillVisiblePage();
    if (PaletteItemsHolder* visible = paletteItemsHolders[0].get()) {
        if (visible->rectTransform) visible->rectTransform->SetAnchoredPosition({0, 0});
        if (engine::CanvasGroup* group = visible->canvasGroup.get()) {
            group->interactable = true;
            group->blocksRaycasts = true;
            FadeGroup(*group, 1, transitionTime).SetEase(transitionEase);
        }
    }
    if (PaletteItemsHolder* other = paletteItemsHolders[1].get())
        SetGroupNow(other->canvasGroup.get(), false);
    CheckNavigation();
}

std::vector<ColorPalette*> PalettesPage::Listed() const {
    std::vector<ColorPalette*> out;
    const PalettesList* palettes = allPalettes.get();
    const UserSettings* settings = userSettings.get();
    if (!palettes || !settings) return out;
    for (const auto& p : palettes->allColors)
        if (p && (!p->paletteData.onSpecialDate || settings->PaletteIsOwned(p->name())))
            out.push_back(p.get());
    return out;
}

void PalettesPage::FillVisiblePage() {
    PaletteItemsHolder* holder = paletteItemsHolders[size_t(selectedPage_)].get();
    if (!holder || !userSettings) return;
    std::vector<ColorPalette*> listed = Listed();
    std::vector<ColorPalette*> page;
    int count = static_cast<int>(listed.size());
    // The last block may be short: with nine palettes, the one starting at 8 holds a single
    // palette.
    for (int i = firstPaletteInPage_; i < count && i < firstPaletteInPage_ + kPalettesPerPage; ++i)
        page.push_back(listed[size_t(i)]);
    holder->FillInPage(*userSettings, page);
}

void PalettesPage::CheckNavigation() {
    int count = static_cast<int>(Listed().size());
    // With eight palettes and a block starting at 4, 8 <= 7 fails and there is no next page; a
    // ninth palette makes it 8 <= 8.
    bool next = firstPaletteInPage_ + kPalettesPerPage <= count - 1;
    bool previous = firstPaletteInPage_ - kPalettesPerPage >= 0;
    SetPressable(nextButton.get(), next);
    SetShown(nextIndicator.get(), next);
    SetPressable(previousButton.get(), previous);
    SetShown(previousIndicator.get(), previous);
}

void PalettesPage::Turn(int step) {
    // Only this page's holders stop where they are; every other tween of the game goes on.
    StopPageTweens();
    // With the default direction, step 1 sends the old holder to x = -1920 and starts the new one
    // at 1920; step -1 mirrors both.
    float away = levelPageDirection.x * static_cast<float>(step);
    if (PaletteItemsHolder* leaving = paletteItemsHolders[size_t(selectedPage_)].get()) {
        if (leaving->rectTransform)
            MoveAnchoredAxis(*leaving->rectTransform, 0, -away, transitionTime)
                .SetEase(transitionEase);
        if (engine::CanvasGroup* group = leaving->canvasGroup.get()) {
            // A stopped fade may have left the group half transparent. Its input goes off at once,
            // so presses during the slide do not reach the leaving page.
            group->alpha = 1;
            group->interactable = false;
            group->blocksRaycasts = false;
            FadeGroup(*group, 0, transitionTime).SetEase(transitionEase);
        }
    }
    // Either branch swaps 0 and 1. The holder and the block start must both change before
    // FillVisiblePage, which reads them.
    selectedPage_ = step > 0 ? (selectedPage_ + 1) % 2 : std::abs(selectedPage_ - 1) % 2;
    firstPaletteInPage_ += kPalettesPerPage * step;
    FillVisiblePage();
    if (PaletteItemsHolder* coming = paletteItemsHolders[size_t(selectedPage_)].get()) {
        if (coming->rectTransform) {
            coming->rectTransform->SetAnchoredPosition({away, 0});
            MoveAnchoredAxis(*coming->rectTransform, 0, 0, transitionTime).SetEase(transitionEase);
        }
        if (engine::CanvasGroup* group = coming->canvasGroup.get()) {
            group->alpha = 0;
            group->interactable = true;
            group->blocksRaycasts = true;
            FadeGroup(*group, 1, transitionTime).SetEase(transitionEase);
        }
    }
    CheckNavigation();
}

void PalettesPage::NextPage() {
    Turn(1);
}

void PalettesPage::PreviousPage() {
    Turn(-1);
}

// Renews the how-to line alone; palette entries take the current language when their page is
// filled.
void PalettesPage::UpdateLanguage() {
    Language* language = CurrentLanguage(engine());
    if (!language || !howToText) return;
    language->ChangeFonts({howToText.get()});
    if (howToLocalized)
        howToText->text = howToLocalized->GetCorrespondingText(language->languageCode);
}

}  // namespace tandem
