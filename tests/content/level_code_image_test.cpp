#include "content/level_code_image.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/cell_catalogue.hpp"
#include "content/level_file.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(TANDEM_SOURCE_DIR) / "content";

// Every shipped level comes back from its code pixel for pixel, and none of them, 8 x 8 at most,
// needs more than 40 characters.
TEST(LevelCodeImage, EveryShippedLevelRoundTrips) {
    CatalogueLoad cells = LoadCellCatalogue((kContent / "cells.json").string());
    ASSERT_TRUE(cells.catalogue) << cells.error;
    int levels = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "levels")) {
        if (entry.path().extension() != ".png") continue;
        ImageLoad image = LoadLevelPng(entry.path().string());
        ASSERT_TRUE(image.image) << image.error;
        LevelCodeEncode code = LevelCodeOfImage(*image.image, *cells.catalogue);
        ASSERT_EQ(code.error, "") << entry.path();
        EXPECT_LE(code.code.size(), 40u) << entry.path() << ": " << code.code;
        LevelCodeImage back = ImageOfLevelCode(code.code, *cells.catalogue);
        ASSERT_TRUE(back.image) << entry.path() << ": " << back.error;
        EXPECT_EQ(back.image->width, image.image->width) << entry.path();
        EXPECT_EQ(back.image->height, image.image->height) << entry.path();
        EXPECT_EQ(back.image->pixels, image.image->pixels) << entry.path();
        ++levels;
    }
    EXPECT_GE(levels, 48);
}

// A colour that is no cell type is a hole on the board, and comes back as the hole's colour.
TEST(LevelCodeImage, AColourOfNoTypeComesBackAsAHole) {
    CatalogueLoad cells = LoadCellCatalogue((kContent / "cells.json").string());
    ASSERT_TRUE(cells.catalogue) << cells.error;
    RgbaImage image{3, 1, {255, 0, 0, 255, 10, 20, 30, 40, 0, 0, 255, 255}};
    LevelCodeImage back =
        ImageOfLevelCode(LevelCodeOfImage(image, *cells.catalogue).code, *cells.catalogue);
    ASSERT_TRUE(back.image) << back.error;
    EXPECT_EQ(back.image->pixels,
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255}));
}

}  // namespace
}  // namespace tandem
