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

// Leaves the other fields at their defaults, so types made here differ in colour and grid id only.
GridCellType Type(Color color, int gridID) {
    GridCellType t;
    t.cellColorID = color;
    t.gridID = gridID;
    return t;
}

// A type left as made stands for plain ground: the white cell of the first id, at floor height
// with no ground tile of its own, which a pawn may enter.
TEST(GridCellTypeTest, AFreshTypeIsPlainGround) {
    GridCellType fresh;
    EXPECT_TRUE(GridCellType::IsDuplicate(fresh, Type(Color::White(), 1)));
    EXPECT_FALSE(GridCellType::IsDuplicate(fresh, Type(Color::White(), 2)));
    EXPECT_EQ(fresh.role, CellRole::Ground);
    EXPECT_EQ(fresh.yLevel, 0);
    EXPECT_FALSE(fresh.withGround);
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

// A list of cell types keeps one of each colour and id: what else a type says (its height, its
// ground, its role) does not make it another cell, and colours compare by value.
TEST(GridCellTypeTest, DuplicatesShareColourAndIdWhateverElseDiffers) {
    GridCellType base = Type({0.25f, 0.5f, 0.75f, 1}, 9);
    GridCellType raised = base, grounded = base, door = base;
    raised.yLevel = 3;
    grounded.withGround = true;
    door.role = CellRole::Door;
    struct Case {
        const char* what;
        GridCellType other;
        bool duplicate;
    };
    for (const Case& c : {Case{"the same", base, true}, Case{"raised", raised, true},
                          Case{"with ground", grounded, true}, Case{"another role", door, true},
                          Case{"the next id", Type(base.cellColorID, 10), false},
                          Case{"another alpha", Type({0.25f, 0.5f, 0.75f, 0.5f}, 9), false},
                          Case{"another colour", Type({0.25f, 0.5f, 0.7f, 1}, 9), false}})
        EXPECT_EQ(GridCellType::IsDuplicate(base, c.other), c.duplicate) << c.what;
    // Negative zero equals zero: a channel written either way is the same colour.
    EXPECT_TRUE(GridCellType::IsDuplicate(Type({-0.0f, 0, 0, 1}, 2), Type({0, 0, 0, 1}, 2)));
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
