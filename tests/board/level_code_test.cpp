/*
 * Tests the text codes that carry a board: encoding and decoding must give back the same cells,
 * and bad boards or codes must be refused with a message naming the problem. Small helpers build a
 * valid board, change one cell or one character of it, and encode it. The encoder checks size,
 * cell count and value range without knowing the roles, while the decoder also takes the list of
 * roles, and so can check cell types and pawns.
 */
#include "board/level_code.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tandem {
namespace {

// The roles of the game's cell values, in the order of content/cells.json.
const std::vector<CellRole> kRoles = {
    CellRole::Hole,     CellRole::Ground, CellRole::RedPawn, CellRole::BluePawn, CellRole::RedGoal,
    CellRole::BlueGoal, CellRole::Door,   CellRole::Switch,  CellRole::Fragile,  CellRole::Wall};
// Each constant is the index of its role in kRoles, so the two must stay in the same order.
constexpr uint8_t kHole = 0, kGround = 1, kRed = 2, kBlue = 3, kRedGoal = 4, kBlueGoal = 5;

// A 4 x 3 board with both pawns and goals: red at (0, 0), blue two cells to its right.
LevelCells Board() {
    // Rows come first, then columns, then the values row by row. Cell (x, y) is at x * 4 + y, so
    // the blue goal at (2, 2) is value 10.
    return {3,
            4,
            {kRed, kGround, kBlue, kHole,         //
             kGround, kGround, kGround, kGround,  //
             kRedGoal, kGround, kBlueGoal, kHole}};
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed encoding the test
// goes on with whatever code came back.
std::string Code(const LevelCells& cells) {
    LevelCodeEncode encoded = EncodeLevelCode(cells);
    EXPECT_EQ(encoded.error, "");
    return encoded.code;
}

// Works on its own copy, so calls can be nested to change several cells. The indices are not
// checked against the board.
LevelCells With(LevelCells cells, int x, int y, uint8_t value) {
    cells.values[static_cast<size_t>(x * cells.columns + y)] = value;
    return cells;
}

TEST(LevelCode, ReadsBackThroughWhatMailAndChatDoToIt) {
    const std::string code = Code(Board());
    // Plain text a URL keeps as it is.
    for (char c : code) EXPECT_TRUE(std::isdigit(c) || std::isupper(c)) << code;
    std::string lower;
    for (char c : code) lower.push_back(static_cast<char>(std::tolower(c)));
    // A line break with indentation goes in after 5 characters and a hyphen after 9, so the code
    // must have at least 9 characters or substr throws.
    const std::string broken =
        code.substr(0, 5) + "\r\n  " + code.substr(5, 4) + "-" + code.substr(9);
    for (const std::string& form : {code, lower, broken}) {
        LevelCodeDecode decoded = DecodeLevelCode(form, kRoles);
        ASSERT_TRUE(decoded.cells) << form << ": " << decoded.error;
        EXPECT_EQ(*decoded.cells, Board()) << form;
    }
}

TEST(LevelCode, EveryValueAndTheLargestBoardRoundTrip) {
    LevelCells big{kMaxLevelCodeSide, kMaxLevelCodeSide, {}};
    for (int i = 0; i < kMaxLevelCodeSide * kMaxLevelCodeSide; ++i)
        big.values.push_back(static_cast<uint8_t>(i % 10));
    // The decoder wants one pawn of each colour, bonded. Red goes to (0, 0) and blue to (0, 2),
    // and the pawns that i % 10 put elsewhere, such as at 12 and 13, become ground.
    big.values[0] = kRed;
    big.values[2] = kBlue;
    for (size_t i = 3; i < big.values.size(); ++i)
        if (big.values[i] == kRed || big.values[i] == kBlue) big.values[i] = kGround;
    LevelCodeDecode decoded = DecodeLevelCode(Code(big), kRoles);
    ASSERT_TRUE(decoded.cells) << decoded.error;
    EXPECT_EQ(*decoded.cells, big);
}

TEST(LevelCode, RefusesBoardsItCannotHold) {
    EXPECT_NE(EncodeLevelCode({0, 3, {}}).error, "");
    EXPECT_NE(EncodeLevelCode({65, 1, std::vector<uint8_t>(65, kGround)}).error, "");
    EXPECT_NE(EncodeLevelCode({1, 2, {kGround}}).error, "");
    // 16 is too large for the encoder, whereas 12 passes it and is refused on decoding, because
    // kRoles has no such entry.
    EXPECT_NE(EncodeLevelCode({1, 1, {16}}).error, "");
}

// Replaces the character at `at` with another one that reads differently.
std::string Changed(std::string code, size_t at) {
    code[at] = code[at] == '7' ? '8' : '7';
    return code;
}

TEST(LevelCode, BadCodesAreRefusedNamingTheProblem) {
    const std::string good = Code(Board());
    // A code declaring a board 125 wide, which the encoder would refuse: a board one wide with
    // the first five bits of its width field (the 7 bits after the checksum) set.
    std::string wide = Code({3, 1, {kRed, kGround, kBlue}});
    // A width of 1 is 0000001 in 7 bits; with the first five set it reads 1111101, which is 125.
    wide[5] = 'Z';
    struct Case {
        const char* name;
        std::string code;
        std::string problem;
    };
    // The boards with wrong cells or pawns are encoded after the change, so their checksum fits
    // and the decoder gets as far as the cells. The other codes are damaged after encoding.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"only spaces", " \n\t ", "empty"},
        {"a character no code uses", good.substr(0, 6) + "U" + good.substr(7),
         "\"U\" (character 7) is not a code character"},
        {"unknown version", "7" + good.substr(1), "version 7 is unknown"},
        {"declares a board beyond the limit", wide, "boards are at most 64 x 64"},
        {"cut short in the header", good.substr(0, 3), "cut short"},
        {"cut short in the cells", good.substr(0, good.size() - 2), "cut short: it ends after"},
        {"too long", good + "00", "too long: 2 characters"},
        {"wrong checksum", Changed(good, 2), "wrong checksum"},
        {"a cell changed", Changed(good, good.size() - 1), "wrong checksum"},
        {"a value no cell type has", Code(With(Board(), 1, 1, 12)),
         "cell (1, 1) has value 12, which no cell type has"},
        {"no red pawn", Code(With(Board(), 0, 0, kGround)), "has no red pawn"},
        {"two blue pawns", Code(With(Board(), 1, 3, kBlue)), "has 2 blue pawns"},
        {"pawns not bonded", Code(With(With(Board(), 0, 2, kGround), 1, 1, kBlue)),
         "are not bonded"},
    };
    for (const Case& c : cases) {
        LevelCodeDecode decoded = DecodeLevelCode(c.code, kRoles);
        EXPECT_FALSE(decoded.cells) << c.name;
        EXPECT_TRUE(decoded.error.starts_with("level code: ")) << c.name << ": " << decoded.error;
        EXPECT_NE(decoded.error.find(c.problem), std::string::npos)
            << c.name << ": " << decoded.error;
        // The message has to stay on one line even when the input itself holds a line break, as in
        // the case with only spaces.
        EXPECT_EQ(decoded.error.find('\n'), std::string::npos) << c.name;
    }
}

TEST(LevelCode, AHugeInputIsRefusedWithoutReadingItAll) {
    const std::string endless(1'000'000, '0');
    LevelCodeDecode decoded = DecodeLevelCode("1" + endless, kRoles);
    EXPECT_NE(decoded.error.find("too long"), std::string::npos) << decoded.error;
}

}  // namespace
}  // namespace tandem
