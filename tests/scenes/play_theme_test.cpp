/*
 * Equips another palette while a level is being played and reads the colours back from the running
 * scene. Both tests go through Load, Start and WaitForInput before they look up any object. The
 * change goes in through the user settings, and the expected values come from the palette by way
 * of the progress labels.
 */
#include <gtest/gtest.h>

#include "colors/color_label.hpp"
#include "colors/color_palette.hpp"
#include "core/color_value.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "progress/palettes_list.hpp"
#include "progress/user_settings.hpp"
#include "scenes/play_scene_fixture.hpp"
#include "ui/screens/game_ui_manager.hpp"

namespace tandem {
namespace {

struct PlayThemeTest : ::testing::Test, PlayRun {};

TEST_F(PlayThemeTest, TheHeadsUpDisplayStaysReadableAndItsTitleFollowsThePawns) {
    Load();
    Start();
    ASSERT_TRUE(WaitForInput());
    auto* hud = e.FindObjectOfType<GameUIManager>(true);
    ASSERT_NE(hud, nullptr);
    engine::Text& count = *hud->stepsCountText;
    // This is a copy, while count is a reference: later reads of count.color see each palette
    // change and ink keeps the starting colour. The last check expects Original to bring exactly
    // that colour back.
    const engine::Color ink = count.color;
    ColorPalette& night = *progress().allColors->GetPaletteByName("Night");
    progress().userSettings->EquipPalette(night);
    EXPECT_NE(count.color, ink) << "a dark sky turns the counter bright";
    EXPECT_GT(count.color.r, 0.9f);
    auto* worldColor = e.assets().Find<ColorValue>("LevelTitleWorldColor");
    ASSERT_NE(worldColor, nullptr);
    EXPECT_EQ(worldColor->color, night.GetColor(*progress().Label("red_pawn")));
    progress().userSettings->EquipPalette(*progress().allColors->GetPaletteByName("Original"));
    EXPECT_EQ(count.color, ink);
}

// The four-key box's keys take the pawns' colours of the palette in use.
TEST_F(PlayThemeTest, TheFourKeysFollowThePawnsColours) {
    Load();
    Start();
    ASSERT_TRUE(WaitForInput());
    engine::SceneObject* box = e.FindByName("FourKeysInput");
    ASSERT_NE(box, nullptr);
    ColorPalette& night = *progress().allColors->GetPaletteByName("Night");
    progress().userSettings->EquipPalette(night);
    // The keys are read one frame after the change, whereas the counter in the test above is read
    // at once.
    runner.AdvanceFrames(1);
    for (auto [key, label] : {std::pair{"RedForward", "red_pawn"}, {"BlueBackward", "blue_pawn"}}) {
        engine::Image* face = nullptr;
        for (auto* image : box->GetComponentsInChildren<engine::Image>())
            if (image->gameObject().name == key) face = image;
        ASSERT_NE(face, nullptr) << key;
        engine::Color want = night.GetColor(*progress().Label(label));
        // The key's own alpha goes into the expected colour, so only red, green and blue are
        // really compared.
        EXPECT_EQ(face->color, engine::Color(want.r, want.g, want.b, face->color.a)) << key;
    }
}

}  // namespace
}  // namespace tandem
