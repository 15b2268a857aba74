/*
 * Turns a level picture into parallel arrays of ids and roles, and refuses it unless its two pawns
 * can start bonded. Loading reads the PNG and passes it on to decoding, which looks up each pixel
 * in the catalogue and tallies pawns in the same pass. The pawn count and distance are judged once
 * the whole picture is scanned. Goals are left to a separate call, so a board that decodes may
 * still lack them.
 */
#include "content/level_board.hpp"
#include "engine/printable_text.hpp"

#include <algorithm>
#include <cstdlib>

namespace tandem {
namespace {

// The position is that of the last pawn scanned, so it is meaningful only when count is 1.
struct Found {
    int count = 0;
    int x = -1, y = -1;
};

std::string PawnCountProblem(const char* colour, int count) {
    if (count == 0) return std::string("has no ") + colour + " pawn (needs exactly one)";
    return "has " + std::to_string(count) + " " + colour + " pawns (needs exactly one)";
}

}  // namespace

BoardLoad DecodeLevelBoard(const RgbaImage& image, const CellCatalogue& catalogue,
                           const std::string& path) {
    LevelBoard board;
    board.rows = image.height;
    board.columns = image.width;
    board.ids.resize(static_cast<size_t>(image.width) * image.height);
    board.roles.resize(board.ids.size());
    Found red, blue;
    for (int x = 0; x < board.rows; ++x) {
        for (int y = 0; y < board.columns; ++y) {
            // x is a row and y a column, but At takes the column first. On a board 5 columns wide,
            // cell (2, 3) is index 2 * 5 + 3 = 13.
            const CellSpec* spec = catalogue.Find(image.At(y, x));
            size_t i = static_cast<size_t>(x) * board.columns + y;
            board.ids[i] = spec ? spec->gridID : 0;
            board.roles[i] = spec ? spec->role : CellRole::Hole;
            Found* pawn = board.roles[i] == CellRole::RedPawn    ? &red
                          : board.roles[i] == CellRole::BluePawn ? &blue
                                                                 : nullptr;
            if (!pawn) continue;
            ++pawn->count;
            pawn->x = x;
            pawn->y = y;
        }
    }
    auto fail = [&](const std::string& problem) {
        return BoardLoad{std::nullopt, engine::PrintablePath(path) + ": " + problem};
    };
    // Counts come before the distance, which would otherwise be measured from -1 or from one of
    // several pawns.
    if (red.count != 1) return fail(PawnCountProblem("red", red.count));
    if (blue.count != 1) return fail(PawnCountProblem("blue", blue.count));
    int dr = std::abs(red.x - blue.x), dc = std::abs(red.y - blue.y);
    // Offsets (2, 0) and (2, 1) pass; (1, 1) has maximum 1 and fails, and the corner (2, 2) is
    // excluded explicitly.
    bool onRing = std::max(dr, dc) == 2 && !(dr == 2 && dc == 2);
    if (!onRing)
        return fail("the red pawn at (" + std::to_string(red.x) + ", " + std::to_string(red.y) +
                    ") and the blue pawn at (" + std::to_string(blue.x) + ", " +
                    std::to_string(blue.y) +
                    ") are not bonded: they must stand two cells apart in a line or a knight's "
                    "move apart");
    return {std::move(board), ""};
}

// Tests presence only, so several goals of one colour pass.
std::string MissingGoals(const LevelBoard& board) {
    auto has = [&](CellRole role) {
        return std::find(board.roles.begin(), board.roles.end(), role) != board.roles.end();
    };
    bool red = has(CellRole::RedGoal), blue = has(CellRole::BlueGoal);
    if (red && blue) return "";
    if (!red && !blue) return "has no red goal and no blue goal (needs one of each)";
    return red ? "has no blue goal (needs one)" : "has no red goal (needs one)";
}

BoardLoad LoadLevelBoard(const std::string& path, const CellCatalogue& catalogue) {
    ImageLoad image = LoadLevelPng(path);
    if (!image.image) return {std::nullopt, image.error};
    return DecodeLevelBoard(*image.image, catalogue, path);
}

}  // namespace tandem
