#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/level.hpp"
#include "board/level_image.hpp"

namespace tandem {
namespace {

using engine::Color;

// A 2 x 2 picture in file order (top row first): red, green / blue, half-transparent grey.
std::vector<uint8_t> FileBytes() {
    return {255, 0, 0,   255, 0,  255, 0,   255,  // top row
            0,   0, 255, 255, 51, 102, 153, 128};
}

TEST(LevelImageTest, BottomRowIsPixelRowZero) {
    LevelImage image(2, 2, FileBytes());
    ASSERT_EQ(image.width(), 2);
    ASSERT_EQ(image.height(), 2);
    EXPECT_EQ(image.GetPixel(0, 1), Color(1, 0, 0, 1));  // top left
    EXPECT_EQ(image.GetPixel(1, 1), Color(0, 1, 0, 1));  // top right
    EXPECT_EQ(image.GetPixel(0, 0), Color(0, 0, 1, 1));  // bottom left
}

TEST(LevelImageTest, ChannelsAreBytesOver255WithoutCorrection) {
    LevelImage image(2, 2, FileBytes());
    Color c = image.GetPixel(1, 0);
    EXPECT_FLOAT_EQ(c.r, 51 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 102 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 153 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    // Exactly the same float as a colour made from the same bytes, so exact matching works.
    EXPECT_EQ(c, Color::FromBytes(51, 102, 153, 128));
}

TEST(LevelImageTest, ColourRowsReadTheSameWayAsFileRows) {
    LevelImage image(3, 1, std::vector<Color>{Color::White(), Color::Black(), Color::Red()});
    EXPECT_EQ(image.GetPixel(2, 0), Color::Red());
}

TEST(LevelImageTest, BadInputGivesAnEmptyPictureAndOutsidePixelsAreHoles) {
    EXPECT_TRUE(LevelImage(2, 2, std::vector<uint8_t>(15)).empty());
    EXPECT_TRUE(LevelImage(0, 3, std::vector<uint8_t>{}).empty());
    EXPECT_TRUE(LevelImage(2, 1, std::vector<Color>(3)).empty());
    LevelImage image(2, 2, FileBytes());
    for (auto [px, py] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}})
        EXPECT_EQ(image.GetPixel(px, py), Color::Black()) << px << ", " << py;
}

TEST(LevelImageTest, LevelHoldsItsPictureAndOptimum) {
    Level level;
    EXPECT_TRUE(level.levelMap.empty());
    EXPECT_EQ(level.optimumNumOfSteps, 0);
}

}  // namespace
}  // namespace tandem
