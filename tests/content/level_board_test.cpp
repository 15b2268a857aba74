/*
 * Checks the reading of the cell catalogue and the decoding of level images into boards. The board
 * tests load the shipped catalogue, mostly draw small levels with its symbols through WriteLevel,
 * and read the PNG files back from a temporary folder. Both loaders hand back a value or a
 * one-line error in one struct, and refusals are compared with the whole message, apart from the
 * truncated image, where only its start is fixed. Expected ids are written out in the tests, so an
 * edit to content/cells.json can fail them with no change to the code.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;

// TANDEM_SOURCE_DIR has to come from the build as a string. The tests read the catalogue in the
// source tree, not a copy made for them.
const std::string kCells = std::string(TANDEM_SOURCE_DIR) + "/content/cells.json";

// A failed load is recorded here, but the caller still gets a default catalogue and runs on, so
// later failures may only be consequences of this one.
CellCatalogue ShippedCatalogue() {
    CatalogueLoad load = LoadCellCatalogue(kCells);
    EXPECT_EQ(load.error, "");
    return load.catalogue.value_or(CellCatalogue{});
}

using testing_support::TempDir;

// Writes a level drawn with the catalogue's symbols as a PNG.
std::string WriteLevel(const TempDir& dir, const std::string& name,
                       const std::vector<std::string>& rows, const CellCatalogue& cells) {
    // The width comes from the first row, so there must be at least one row and all rows need the
    // same length.
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<uint8_t> pixels;
    // Each symbol adds the four colour bytes of the cell that has it. An unknown symbol adds
    // nothing and one shared by two cells adds eight bytes, and either would shift all later
    // pixels.
    for (const auto& row : rows)
        for (char symbol : row)
            for (const auto& c : cells.cells)
                if (c.symbol == symbol) pixels.insert(pixels.end(), c.rgba.begin(), c.rgba.end());
    std::string path = dir.File(name);
    // Four bytes a pixel: {"R_B", "W.r"} must give 3 * 2 * 4 = 24. A row longer or shorter than
    // the first upsets this count too.
    EXPECT_EQ(pixels.size(), static_cast<size_t>(w * h * 4)) << "unknown symbol in " << name;
    // The last argument is the length of a row in bytes, w * 4 because the rows are packed without
    // padding.
    stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4);
    return path;
}

TEST(CellCatalogue, ShippedListHasEveryRoleOnceAndTheFixedIds) {
    CellCatalogue cells = ShippedCatalogue();
    std::set<CellRole> roles;
    // insert().second is false for a role already seen, so a duplicate is reported under its
    // cell's name. With duplicates ruled out, the count of 10 below means ten cells with ten
    // different roles.
    for (const auto& c : cells.cells) EXPECT_TRUE(roles.insert(c.role).second) << c.name;
    EXPECT_EQ(roles.size(), 10u);
    // The board tests below compare id() with these same numbers, so both places have to change
    // together.
    EXPECT_EQ(cells.FindRole(CellRole::Hole)->gridID, 0);
    EXPECT_EQ(cells.FindRole(CellRole::Ground)->gridID, 1);
    EXPECT_EQ(cells.FindRole(CellRole::Wall)->gridID, 4);
    EXPECT_EQ(cells.FindRole(CellRole::RedPawn)->gridID, 8);
    EXPECT_EQ(cells.FindRole(CellRole::BluePawn)->gridID, 9);
    EXPECT_EQ(cells.FindRole(CellRole::Hole)->rgba, (std::array<uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(cells.FindRole(CellRole::Ground)->rgba, (std::array<uint8_t, 4>{255, 255, 255, 255}));
}

// Each case breaks one thing and expects a text that locates it: syntax by line and column, a
// field by the entry's index from 0, with the entry's name in brackets once that name could be
// read. The file name is just the label passed to ParseCellCatalogue; no file is opened under it
// here.
TEST(CellCatalogue, ErrorsNameTheFileTheEntryAndTheField) {
    struct Case {
        std::string json;
        std::string error;
    };
    // The entry lacks its braces; the last case adds them and puts a second cell of the same
    // colour behind it. The clash is reported for entry 1, the later one, although name, id and
    // role all differ.
    const std::string entry =
        R"("name": "goal", "rgba": [1, 2, 3, 255], "gridID": 1, "role": "red_goal")";
    // Problems of a single entry come before the check for required roles: a list holding just one
    // bad wall has no pawns either, yet the wall's own problem is reported.
    std::vector<Case> cases = {
        {"not json", "cells.json: is not valid JSON at line 1, column 2: invalid literal"},
        {R"({"cells": 3})", "cells.json: field \"cells\" must be a list"},
        {R"({"cell": []})", "cells.json: field \"cells\" is missing"},
        {R"({"cells": []})",
         "cells.json: field \"cells\" has no cell of role \"red_pawn\" (every level needs one)"},
        {R"({"cells": [{"name": "r", "rgba": [1,0,0,255], "gridID": 8, "role": "red_pawn"},
                       {"name": "b", "rgba": [0,0,1,255], "gridID": 9, "role": "blue_pawn"},
                       {"name": "g", "rgba": [1,1,0,255], "gridID": 1, "role": "red_goal"}]})",
         "cells.json: field \"cells\" has no cell of role \"blue_goal\" (every level needs one)"},
        {R"({"cells": [{"rgba": [1,2,3,255], "gridID": 1, "role": "wall"}]})",
         "cells.json: entry 0: field \"name\" is missing"},
        {R"({"cells": [{"name": 7, "rgba": [1,2,3,255], "gridID": 1, "role": "wall"}]})",
         "cells.json: entry 0: field \"name\" must be a string"},
        {R"({"cells": [{"name": "x", "rgba": [1,2,300,255], "gridID": 1, "role": "wall"}]})",
         "cells.json: entry 0 (x): field \"rgba\" must be a list of four numbers 0-255"},
        // 2^40 once wrapped to 0: a colour byte of 0, a grid id of a hole.
        {R"({"cells": [{"name": "x", "rgba": [1,2,1099511627776,255], "gridID": 1, "role": "wall"}]})",
         "cells.json: entry 0 (x): field \"rgba\" must be a list of four numbers 0-255"},
        {R"({"cells": [{"name": "x", "rgba": [1,2,3,255], "role": "wall"}]})",
         "cells.json: entry 0 (x): field \"gridID\" is missing"},
        {R"({"cells": [{"name": "x", "rgba": [1,2,3,255], "gridID": 1099511627776, "role": "wall"}]})",
         "cells.json: entry 0 (x): field \"gridID\" must be a whole number from 0 to 2147483647"},
        {R"({"cells": [{"name": "x", "rgba": [1,2,3,255], "gridID": -1, "role": "wall"}]})",
         "cells.json: entry 0 (x): field \"gridID\" must be a whole number from 0 to 2147483647"},
        {R"({"cells": [{"name": "x", "rgba": [1,2,3,255], "gridID": 1}]})",
         "cells.json: entry 0 (x): field \"role\" is missing"},
        {R"({"cells": [{"name": "x", "rgba": [1,2,3,255], "gridID": 1, "role": "lava"}]})",
         "cells.json: entry 0 (x): field \"role\" names no known role \"lava\""},
        {"{\"cells\": [{" + entry +
             "}, {\"name\": \"other\", \"rgba\": [1, 2, 3, 255], \"gridID\": 4, \"role\": "
             "\"wall\"}]}",
         "cells.json: entry 1 (other): its rgba colour is already used by another cell type"},
    };
    for (const auto& c : cases) {
        CatalogueLoad load = ParseCellCatalogue(c.json, "cells.json");
        EXPECT_FALSE(load.catalogue) << c.json;
        EXPECT_EQ(load.error, c.error) << c.json;
    }
}

// The board is wider than it is high, so swapped rows and columns would show. Image width becomes
// columns, and id() and role() take the row first.
TEST(LevelBoard, DecodesRowsFromTheTopAndColumnsFromTheLeft) {
    TempDir dir;
    CellCatalogue cells = ShippedCatalogue();
    // Three wide, two high: the top-left pixel is cell (0, 0), the bottom-right one cell (1, 2).
    std::string path = WriteLevel(dir, "wide.png", {"R_B", "W.r"}, cells);
    BoardLoad load = LoadLevelBoard(path, cells);
    ASSERT_EQ(load.error, "");
    const LevelBoard& b = *load.board;
    EXPECT_EQ(b.rows, 2);
    EXPECT_EQ(b.columns, 3);
    // R, _ and B in the top row give 8, 0 and 9, and W starts the next row with 4.
    EXPECT_EQ(b.id(0, 0), 8);
    EXPECT_EQ(b.id(0, 1), 0);
    EXPECT_EQ(b.id(0, 2), 9);
    EXPECT_EQ(b.id(1, 0), 4);
    EXPECT_EQ(b.role(1, 2), CellRole::RedGoal);
}

// dir.File must return the same path each time for the same name, as the expected messages ask for
// it again.
TEST(LevelBoard, BadFilesGetOneLineNamingTheFileAndTheProblem) {
    TempDir dir;
    CellCatalogue cells = ShippedCatalogue();
    // Named like a PNG but holding text, so the refusal has to come from the content, not the
    // extension.
    std::string text = dir.File("notes.png");
    std::ofstream(text) << "not an image";
    std::string huge = dir.File("huge.png");
    {
        // One cell over the limit on both sides. All-white also means no pawns, so the expected
        // message shows that the size is checked before the pawns.
        std::vector<uint8_t> white(65 * 65 * 4, 255);
        stbi_write_png(huge.c_str(), 65, 65, 4, white.data(), 65 * 4);
    }
    std::string truncated = dir.File("truncated.png");
    {
        std::string full = WriteLevel(dir, "full.png", {"R.B"}, cells);
        std::ifstream in(full, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The PNG signature takes 8 bytes and the header chunk 25, so 30 bytes stop three short of
        // the header's end, inside its checksum.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, 30);
    }
    struct Case {
        std::string path;
        std::string error;
    };
    // The last two cases fall just outside a bond. (0, 0) and (0, 3) are three apart in a line;
    // (0, 0) and (2, 2) are two apart both ways, where a knight's move is one and two.
    std::vector<Case> cases = {
        {dir.File("missing.png"),
         dir.File("missing.png") + ": cannot be read (No such file or directory)"},
        {text, text + ": is not a PNG image"},
        {huge, huge + ": is 65 x 65 cells, larger than the largest board of 64 x 64"},
        {WriteLevel(dir, "nored.png", {"..B"}, cells),
         dir.File("nored.png") + ": has no red pawn (needs exactly one)"},
        {WriteLevel(dir, "twoblue.png", {"R.B", "..B"}, cells),
         dir.File("twoblue.png") + ": has 2 blue pawns (needs exactly one)"},
        {WriteLevel(dir, "apart.png", {"R..B"}, cells),
         dir.File("apart.png") +
             ": the red pawn at (0, 0) and the blue pawn at (0, 3) are not bonded: "
             "they must stand two "
             "cells apart in a line or a knight's move apart"},
        {WriteLevel(dir, "corner.png", {"R..", "...", "..B"}, cells),
         dir.File("corner.png") + ": the red pawn at (0, 0) and the blue pawn at (2, 2) are not "
                                  "bonded: they must stand two "
                                  "cells apart in a line or a knight's move apart"},
    };
    for (const auto& c : cases) {
        BoardLoad load = LoadLevelBoard(c.path, cells);
        EXPECT_FALSE(load.board) << c.path;
        EXPECT_EQ(load.error, c.error);
    }
    // Only the start of the message is fixed here, so the reason given after it may change freely.
    BoardLoad cut = LoadLevelBoard(truncated, cells);
    EXPECT_FALSE(cut.board);
    EXPECT_TRUE(cut.error.starts_with(truncated + ": is not a readable PNG image")) << cut.error;
}

TEST(LevelBoard, EverySampleLevelDecodes) {
    CellCatalogue cells = ShippedCatalogue();
    int count = 0;
    // Subfolders are not entered, and files without the .png extension are passed over.
    for (const auto& entry :
         fs::directory_iterator(std::string(TANDEM_SOURCE_DIR) + "/content/levels/samples")) {
        if (entry.path().extension() != ".png") continue;
        ++count;
        BoardLoad load = LoadLevelBoard(entry.path().string(), cells);
        EXPECT_EQ(load.error, "") << entry.path();
    }
    // Without this lower bound a folder with no images would pass with nothing decoded.
    EXPECT_GE(count, 4);
}

}  // namespace
}  // namespace tandem
