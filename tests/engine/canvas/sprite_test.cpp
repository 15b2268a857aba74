/*
 * Checks when a sprite reads its pixels again: with a loader, a reload gives a new version and
 * defers the read until pixels are asked for, while pixels set directly are left alone.
 */
#include "engine/canvas/sprite.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// A sprite whose loader reads `source`, as a picture reads its file.
struct LoadedSprite {
    std::vector<uint8_t> source{255, 0, 0, 255};
    int loads = 0;
    Sprite sprite;
    LoadedSprite() {
        // The loader captures this, so the struct must stay where it was built; a copy's loader
        // would still use the first one.
        sprite.SetLoader(1, 1, [this](Sprite& s) {
            ++loads;
            s.SetPixels(1, 1, source);
        });
    }
};

TEST(SpriteReload, APictureWhoseSourceChangedIsReadAgainAsANewVersion) {
    LoadedSprite made;
    ASSERT_TRUE(made.sprite.hasPixels());
    made.sprite.ReleasePixels();  // as a backend does once uploaded
    uint32_t uploaded = made.sprite.version();

    made.source = {0, 0, 255, 255};
    made.sprite.Reload();
    EXPECT_NE(made.sprite.version(), uploaded) << "a backend must upload it again";
    EXPECT_EQ(made.loads, 1) << "read when next asked for, not at once";
    EXPECT_EQ(made.sprite.PixelAt(0, 0).b, 1.0f);
    EXPECT_EQ(made.loads, 2);
    uint32_t reloaded = made.sprite.version();
    made.sprite.ReleasePixels();
    EXPECT_EQ(made.sprite.PixelAt(0, 0).b, 1.0f);
    EXPECT_EQ(made.sprite.version(), reloaded) << "the same pixels again after a release";
}

TEST(SpriteReload, PixelsSetOutrightStayAsTheyAre) {
    Sprite given;
    given.SetPixels(1, 1, {0, 255, 0, 255});
    uint32_t version = given.version();
    // There is no loader to read from, so a reload must neither drop the four bytes nor mark a new
    // version.
    given.Reload();
    EXPECT_EQ(given.version(), version);
    EXPECT_EQ(given.pixels.size(), 4u);
}

}  // namespace
}  // namespace engine
