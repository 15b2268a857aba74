#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;
const fs::path kLevels = fs::path(TANDEM_SOURCE_DIR) / "content" / "levels";

// Every shipped level is kept twice, as its image and as its text drawing beside it; the two must
// show the same board, or an author editing one of them would change a level without knowing.
TEST(ShippedLevels, EachDrawingShowsTheBoardOfItsImage) {
    CatalogueLoad cells = LoadCellCatalogue((kLevels.parent_path() / "cells.json").string());
    ASSERT_TRUE(cells.catalogue) << cells.error;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kLevels)) {
        if (entry.path().extension() != ".txt") continue;
        fs::path png = fs::path(entry.path()).replace_extension(".png");
        ASSERT_TRUE(fs::exists(png)) << entry.path() << " has no image beside it";
        BoardLoad board = LoadLevelBoard(png.string(), *cells.catalogue);
        ASSERT_TRUE(board.board) << board.error;
        std::ifstream in(entry.path());
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != ';') rows.push_back(line);
        ASSERT_EQ(static_cast<int>(rows.size()), board.board->rows) << entry.path();
        for (int x = 0; x < board.board->rows; ++x) {
            ASSERT_EQ(static_cast<int>(rows[x].size()), board.board->columns) << entry.path();
            for (int y = 0; y < board.board->columns; ++y) {
                const CellSpec* spec = cells.catalogue->FindRole(board.board->role(x, y));
                ASSERT_NE(spec, nullptr);
                EXPECT_EQ(rows[x][y], spec->symbol)
                    << entry.path() << " row " << x << " column " << y;
            }
        }
        ++compared;
    }
    EXPECT_GE(compared, 48);  // the three worlds and their bonus worlds, and the samples
}

}  // namespace
}  // namespace tandem
