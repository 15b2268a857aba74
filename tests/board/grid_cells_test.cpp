#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/grid_cell_type.hpp"
#include "board/grid_cells.hpp"
#include "engine/log.hpp"
#include "engine/template.hpp"

namespace tandem {
namespace {

using engine::Color;

GridCellType Type(Color color, int gridID) {
    GridCellType t;
    t.cellColorID = color;
    t.gridID = gridID;
    return t;
}

TEST(GridCellTypeTest, DefaultsAreWhiteWalkableGroundWithoutGround) {
    GridCellType t;
    EXPECT_EQ(t.cellColorID, Color::White());
    EXPECT_EQ(t.gridID, 1);
    EXPECT_TRUE(t.walkable);
    EXPECT_EQ(t.yLevel, 0);
    EXPECT_FALSE(t.withGround);
}

TEST(GridCellTypeTest, EqualityIsColourOnlyDuplicatesNeedTheGridIdToo) {
    GridCellType red4 = Type({1, 0, 0, 1}, 4), red4b = Type({1, 0, 0, 1}, 4);
    GridCellType red7 = Type({1, 0, 0, 1}, 7), clearRed = Type({1, 0, 0, 0}, 4);
    EXPECT_TRUE(red4 == red7);
    EXPECT_FALSE(red4 == clearRed);  // all four channels count
    EXPECT_TRUE(GridCellType::IsDuplicate(red4, red4b));
    EXPECT_FALSE(GridCellType::IsDuplicate(red4, red7));
    EXPECT_EQ(red4.Hash(), red4b.Hash());
}

TEST(GridCellTypeTest, HashIsColourHashTimesConstantPlusIdPlusOffsetWrapping) {
    GridCellType t = Type({0.25f, 0.5f, 0.75f, 1}, 9);
    uint32_t expected = static_cast<uint32_t>(GridCellType::ColorHash(t.cellColorID)) *
                            static_cast<uint32_t>(-1521134295) +
                        9u + 933475447u;
    EXPECT_EQ(t.Hash(), static_cast<int32_t>(expected));
    // The grid id shifts the hash by exactly its difference.
    GridCellType u = Type(t.cellColorID, 10);
    EXPECT_EQ(static_cast<uint32_t>(u.Hash()) - static_cast<uint32_t>(t.Hash()), 1u);
    // Negative zero equals zero, so it must hash alike.
    EXPECT_EQ(GridCellType::ColorHash({-0.0f, 0, 0, 1}), GridCellType::ColorHash({0, 0, 0, 1}));
}

struct GridCellsFillTest : ::testing::Test {
    engine::Template customGround, defaultGround;
    GridCellType a = Type({1, 0, 0, 1}, 8), b = Type({0, 0, 1, 1}, 9);
    GridCellType c = Type({0, 1, 0, 1}, 1), aOtherId = Type({1, 0, 0, 1}, 5);
    GridCells custom, defaults, target;

    std::vector<GridCellType*> List() const { return *target.cells; }
};

TEST_F(GridCellsFillTest, EqualCountsTakeTheCustomListItself) {
    custom.groundTemplate = &customGround;
    *custom.cells = {&a};
    defaults.groundTemplate = &defaultGround;
    *defaults.cells = {&b};
    target.FillIn(custom, defaults);
    EXPECT_EQ(target.cells, custom.cells);  // shared, not copied
    EXPECT_EQ(target.groundTemplate, &customGround);
}

TEST_F(GridCellsFillTest, LongerDefaultListCompletesTheCustomOneWithoutDuplicates) {
    *custom.cells = {&a};
    defaults.groundTemplate = &defaultGround;
    // `aOtherId` has a's colour but another id: not a duplicate, so it stays.
    *defaults.cells = {&b, &a, &c, &aOtherId};
    target.FillIn(custom, defaults);
    EXPECT_EQ(List(), (std::vector<GridCellType*>{&a, &b, &c, &aOtherId}));
    EXPECT_EQ(target.groundTemplate, &defaultGround);  // the custom set has none
    EXPECT_NE(target.cells, defaults.cells);
}

TEST_F(GridCellsFillTest, LongerCustomListWarnsAndKeepsTheListButTakesTheGround) {
    *target.cells = {&c};
    auto before = target.cells;
    custom.groundTemplate = &customGround;
    *custom.cells = {&a, &b};
    *defaults.cells = {&a};
    engine::LogCapture log;
    target.FillIn(custom, defaults);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"The default cells is incomplete!"});
    EXPECT_EQ(target.cells, before);
    EXPECT_EQ(List(), std::vector<GridCellType*>{&c});
    EXPECT_EQ(target.groundTemplate, &customGround);
}

TEST_F(GridCellsFillTest, SingleFormSharesTheDefaultList) {
    defaults.groundTemplate = &defaultGround;
    *defaults.cells = {&a, &b};
    target.FillIn(defaults);
    EXPECT_EQ(target.cells, defaults.cells);
    EXPECT_EQ(target.groundTemplate, &defaultGround);
}

}  // namespace
}  // namespace tandem
