/*
 * Checks which palettes the palettes page lists, where it opens, and what pressing an entry
 * changes. Each test first settles the palettes, their ownership and the equipped one, then calls
 * Build and StartingPage, which picks the page. Two holders of four entries take turns as the
 * visible page, as NextPage and PreviousPage move through the list. The shared user settings and
 * the store show whether a press took effect.
 */
#include <gtest/gtest.h>

#include "colors/recolor_material.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tween_manager.hpp"
#include "screens_fixture.hpp"
#include "ui/screens/palettes_page.hpp"
#include "ui/ui_kit.hpp"

namespace tandem {
namespace {

// The palettes page with its two holders of four entries over the fixture's palettes (Original
// and Night owned from the start, Gift a special-date palette).
struct PalettesPageTest : testing::ScreensScene, ::testing::Test {
    PalettesPage* page = nullptr;

    // Left out of the constructor so that a test can add palettes, start the save manager and
    // equip something before the page exists.
    void Build() {
        engine::Engine::ConstructionScope scope(engine);
        engine::Transform& root = engine.FindByName("Canvas")->transform();
        engine::RectTransform& rect = ui_kit::MakeRect(engine, "Palettes", root, {1080, 1920});
        page = &rect.gameObject().AddComponent<PalettesPage>();
        page->userSettings = kit.userSettings;
        page->allPalettes = kit.allColors;
        page->previousButton =
            ui_kit::MakeButton(engine, "Prev", rect.transform(), "<", engine::Color::White());
        page->nextButton =
            ui_kit::MakeButton(engine, "Next", rect.transform(), ">", engine::Color::White());
        page->previousIndicator = engine.CreateObject("PrevArrow", &rect.transform());
        page->nextIndicator = engine.CreateObject("NextArrow", &rect.transform());
        for (int h = 0; h < 2; ++h) {
            engine::RectTransform& holderRect =
                ui_kit::MakeRect(engine, "Holder", rect.transform(), {980, 1200});
            auto& holder = holderRect.gameObject().AddComponent<PaletteItemsHolder>();
            holder.rectTransform = holderRect;
            holder.canvasGroup = holderRect.gameObject().AddComponent<engine::CanvasGroup>();
            for (int i = 0; i < 4; ++i) {
                engine::Button& b = ui_kit::MakeButton(engine, "Item", holderRect.transform(), "",
                                                       engine::Color::White());
                auto& item = b.gameObject().AddComponent<PaletteItem>();
                item.itemButton = b;
                item.headerText = ui_kit::LabelOf(b);
                item.descriptionText = ui_kit::AddText(
                    ui_kit::MakeRect(engine, "Text", b.transform(), {400, 80}), "", 30);
                item.itemImage =
                    ui_kit::AddImage(ui_kit::MakeRect(engine, "Preview", b.transform(), {100, 100}),
                                     engine::Color::White());
                item.lockImage =
                    ui_kit::AddImage(ui_kit::MakeRect(engine, "Lock", b.transform(), {50, 50}),
                                     engine::Color::White());
                item.backgroundImage =
                    ui_kit::AddImage(ui_kit::MakeRect(engine, "Ring", b.transform(), {500, 200}),
                                     engine::Color::White());
                auto& preview = item.itemImage->gameObject().AddComponent<RecolorMaterial>();
                // Set before the target is assigned, so this preview is left to be recoloured on
                // request by its entry.
                preview.doItManually = true;
                // Each of the eight previews has a material of its own, numbered h * 4 + i: the
                // third entry of the second holder is 1 * 4 + 2 = 6. With a shared material, all
                // the entries would show the same palette.
                preview.targetMaterial =
                    engine.assets().Create<engine::Material>("preview" + std::to_string(h * 4 + i));
                item.paletteMaterial = preview;
                engine::Ref<PaletteItem> self(&item);
                // The press goes to the entry itself, which decides what to do with it. The page
                // takes no part in the wiring here.
                b.onClick.authored.Add([self] { self->ClickOnItem(); });
                holder.paletteItems.push_back(&item);
            }
            page->paletteItemsHolders[size_t(h)] = holder;
        }
    }
    // Picks the holder by its index, 0 or 1. The position in the list of palettes is
    // firstPaletteInPage() instead.
    PaletteItemsHolder& Visible() {
        return *page->paletteItemsHolders[size_t(page->selectedPage())];
    }
    // Skips entries that are switched off, so a page that is partly filled gives a shorter list
    // and not empty strings.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& item : Visible().paletteItems)
            if (item->gameObject().activeSelf()) out.push_back(item->headerText->text);
        return out;
    }
    // Looks the palette up by name and uses the result directly, so the name must be one that
    // exists at that moment.
    void Equip(const std::string& name) {
        kit.userSettings->EquipPalette(*kit.allColors->GetPaletteByName(name));
    }
};

TEST_F(PalettesPageTest, OpensOnThePageOfTheEquippedPaletteAndPages) {
    for (const char* name : {"A", "B", "C"}) Palette(name);  // 11 palettes, Gift among them
    manager->StartSaveLoadManager();
    kit.userSettings->AddPaletteToOwned("B", false);
    Equip("B");
    Build();
    page->StartingPage();
    // Gift (special, not owned) goes last and is not listed; B is the tenth: the third page.
    EXPECT_EQ(page->firstPaletteInPage(), 8);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(page->previousButton->interactable);
    EXPECT_FALSE(page->nextButton->interactable);
    page->PreviousPage();
    EXPECT_EQ(page->firstPaletteInPage(), 4);
    // A is listed although this test gives only B to the player. Not owning an ordinary palette
    // does not hide it; only special ones are left out until they are given.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Perfect", "BonusDone", "Sand", "A"}));
    EXPECT_TRUE(page->previousButton->interactable);
    EXPECT_TRUE(page->nextButton->interactable);
    EXPECT_TRUE(page->previousIndicator->activeSelf());
}

TEST_F(PalettesPageTest, NoPageIsLeftWithOnlyPalettesThatAreNotListed) {
    Palette("A");  // nine palettes: eight listed, then Gift, not given
    manager->StartSaveLoadManager();
    // Every palette that can be listed is now owned, so the missing next page cannot be blamed on
    // locked entries.
    for (const char* name : {"Free", "Done", "Perfect", "BonusDone", "Sand", "A"})
        kit.userSettings->AddPaletteToOwned(name, false);
    Equip("Sand");
    Build();
    page->StartingPage();
    EXPECT_EQ(page->firstPaletteInPage(), 4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Perfect", "BonusDone", "Sand", "A"}));
    // The page starts at 4 and holds four, so the next would start at 8. The list does have an
    // index 8, but that is Gift, which is not shown. Comparing 8 with the total of nine would
    // offer an empty page.
    EXPECT_FALSE(page->nextButton->interactable) << "nothing left to show";
    EXPECT_FALSE(page->nextIndicator->activeSelf());
    // Once given, Gift has a page of its own.
    kit.userSettings->AddPaletteToOwned("Gift", true);
    // Called again so the page takes in the new ownership. The equipped palette is still on the
    // second page, hence the button leads on to Gift.
    page->StartingPage();
    EXPECT_TRUE(page->nextButton->interactable);
    page->NextPage();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Gift"}));
}

TEST_F(PalettesPageTest, EntriesShowOwnershipAndPressingEquipsAndSaves) {
    manager->StartSaveLoadManager();
    Equip("Original");
    Build();
    page->StartingPage();
    // The same entries are checked before and after the press, since equipping updates them in
    // place and does not turn the page.
    PaletteItem& original = *Visible().paletteItems[0];
    PaletteItem& night = *Visible().paletteItems[1];
    PaletteItem& locked = *Visible().paletteItems[2];  // Free: a world's reward, not yet won
    EXPECT_TRUE(original.backgroundImage->gameObject().activeSelf());
    EXPECT_FALSE(original.itemButton->interactable);
    EXPECT_TRUE(night.itemButton->interactable);
    EXPECT_TRUE(locked.lockImage->gameObject().activeSelf());
    EXPECT_FALSE(locked.itemButton->interactable);
    // A locked entry must have no action at all, besides having its button disabled.
    EXPECT_FALSE(locked.hasClickAction());

    // One press has to do four things: equip Night, move the ring to it, make Original pressable
    // again and write the choice to the store. The entry that loses the ring was not pressed
    // itself, so it has to learn of the change.
    night.itemButton->Press();
    EXPECT_TRUE(kit.userSettings->PaletteIsEquipped("Night"));
    EXPECT_TRUE(night.backgroundImage->gameObject().activeSelf());
    EXPECT_FALSE(original.backgroundImage->gameObject().activeSelf());
    EXPECT_TRUE(original.itemButton->interactable);
    EXPECT_FALSE(night.itemButton->interactable);
    EXPECT_EQ(store.GetString("colors-equipped"), "Night");
}

TEST_F(PalettesPageTest, AnOwnedSpecialPaletteIsListedLastAndPagingSparesOtherTweens) {
    manager->StartSaveLoadManager();
    kit.userSettings->AddPaletteToOwned("Gift", true);
    Equip("Original");
    Build();
    page->StartingPage();
    // The order is read from the shared list of palettes itself, so the special one is last there
    // and not just on the page.
    EXPECT_EQ(kit.allColors->allColors.back()->name(), "Gift");
    engine::SceneObject& elsewhere = engine.CreateObject("Elsewhere");
    bool completed = false;
    float v = 0;
    // An unrelated tween of half a second. It must reach its end although a page is turned
    // meanwhile, so the page may stop only animations of its own.
    engine.Get<engine::TweenManager>()
        .To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
        .SetTarget(elsewhere)
        .OnComplete([&] { completed = true; });
    // Two frames get the foreign tween under way before the page turns.
    runner.AdvanceFrames(2);
    page->NextPage();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Perfect", "BonusDone", "Sand", "Gift"}));
    runner.AdvanceSeconds(1);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace tandem
