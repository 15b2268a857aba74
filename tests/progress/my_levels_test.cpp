/*
 * Checks that levels a player draws survive a save and load through MyLevels, together with their
 * best step counts. Pictures go out as PNG files in the user folder, while the bests sit in the
 * key-value store. Each fixture test therefore saves or plants a file, reads it back, and checks
 * the store beside it. The last test exercises the PNG reader alone.
 */
#include "progress/my_levels.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/storage/memory_store.hpp"
#include "engine/storage/user_folder.hpp"
#include "progress/level_png.hpp"
#include "progress/store_keys.hpp"

namespace tandem {
namespace {

using engine::Color;

// A 3 x 2 level of 8-bit colours (as level pictures hold), near ones apart.
LevelImage SmallLevel(uint8_t shade = 51) {
    // Four bytes a pixel, alpha last. Only the first pixel's red byte comes from shade, so
    // SmallLevel(51) and SmallLevel(52) differ by one 8-bit step in one cell.
    return LevelImage(
        3, 2, std::vector<uint8_t>{shade, 102, 153, 255, 0,   0,   0,   255, 255, 255, 255, 255,
                                   204,   26,  77,  255, 128, 127, 129, 255, 0,   255, 0,   255});
}

void ExpectSamePixels(const LevelImage& a, const LevelImage& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int py = 0; py < a.height(); ++py)
        for (int px = 0; px < a.width(); ++px) {
            Color x = a.GetPixel(px, py), y = b.GetPixel(px, py);
            // A quarter of an 8-bit step: float rounding passes, but a channel off by 1/255 fails.
            EXPECT_NEAR(x.r, y.r, 0.25f / 255) << px << "," << py;
            EXPECT_NEAR(x.g, y.g, 0.25f / 255) << px << "," << py;
            EXPECT_NEAR(x.b, y.b, 0.25f / 255) << px << "," << py;
        }
}

struct MyLevelsTest : ::testing::Test {
    engine::Engine engine;
    engine::KeyValueStore& store =
        engine.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
    // Members initialise in order, so the memory store is installed before MyLevels is first asked
    // for.
    MyLevels& levels = engine.Get<MyLevels>();
};

TEST_F(MyLevelsTest, ASavedLevelComesBackCellForCellAndListsWithItsBest) {
    ASSERT_EQ(levels.Save("Spiral", SmallLevel()), std::nullopt);
    ASSERT_EQ(levels.Save("another one", SmallLevel(52)), std::nullopt);
    std::optional<LevelImage> back = levels.Load("Spiral");
    ASSERT_TRUE(back);
    ExpectSamePixels(*back, SmallLevel());

    levels.RecordWin("Spiral", 12);
    levels.RecordWin("Spiral", 15);
    // Neither save order nor byte order gives this sequence, since 'S' sorts below 'a'. Of 12 and
    // 15 the lower count stays, and 0 stands for a level not yet won.
    EXPECT_EQ(levels.List(), (std::vector<MyLevelEntry>{{"another one", 0}, {"Spiral", 12}}));
    levels.RecordWin("Spiral", 9);
    EXPECT_EQ(store.GetInt(store_keys::MyLevelSteps("Spiral")), 9);

    ASSERT_EQ(levels.Save("Spiral", SmallLevel()), std::nullopt);
    EXPECT_EQ(levels.BestSteps("Spiral"), 9) << "saving the same board keeps its best";
    ASSERT_EQ(levels.Save("Spiral", SmallLevel(50)), std::nullopt);
    EXPECT_EQ(levels.BestSteps("Spiral"), 0) << "a changed board starts again";
}

TEST_F(MyLevelsTest, RefusesWhatCannotBeKeptAndSaysWhy) {
    EXPECT_TRUE(levels.Save("../outside", SmallLevel()));
    EXPECT_TRUE(levels.Save("", SmallLevel()));
    EXPECT_TRUE(levels.Save("empty", LevelImage()));
    // One pixel over the 64 limit in width alone.
    EXPECT_TRUE(levels.Save("huge", LevelImage(65, 1, std::vector<Color>(65, Color{0, 0, 0, 1}))));
    EXPECT_TRUE(levels.List().empty());
    levels.RecordWin("../outside", 3);
    EXPECT_TRUE(store.Entries().empty()) << "no key for a name that is no file's";
}

TEST_F(MyLevelsTest, ADamagedFileLoadsAsNoLevel) {
    auto& folder = engine.Get<engine::UserFolder>();
    const std::vector<uint8_t> notPng = {'h', 'e', 'l', 'l', 'o'};
    folder.Write("broken", notPng);
    std::vector<uint8_t> cut = *LevelImageToPng(SmallLevel());
    // Half the bytes still begin with a valid PNG signature, so the failure has to be noticed
    // further in.
    cut.resize(cut.size() / 2);
    folder.Write("cut", cut);
    EXPECT_EQ(levels.Load("broken"), std::nullopt);
    EXPECT_EQ(levels.Load("cut"), std::nullopt);
    EXPECT_EQ(levels.Load("missing"), std::nullopt);
}

TEST(LevelPng, RefusesPicturesLargerThanALevelBeforeDecoding) {
    // The encoder accepts 65 x 2 (130 colours), so the reader gets a well-formed PNG and refuses
    // it for its size.
    LevelImageFromPngResult big =
        LevelImageFromPng(*LevelImageToPng(LevelImage(65, 2, std::vector<Color>(130))));
    EXPECT_FALSE(big.level);
    EXPECT_EQ(big.problem, "is 65 x 2, larger than a level may be (64 x 64)");
}

}  // namespace
}  // namespace tandem
