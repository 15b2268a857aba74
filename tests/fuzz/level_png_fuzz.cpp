// Level images and pictures: any bytes either decode to a picture of the size the header gave
// or are refused with one line; a decoded level either becomes a board or is refused so too,
// and a board is solved within a state limit.
#include <string_view>

#include "board/level_solver.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "content/level_file.hpp"
#include "fuzz_check.hpp"

namespace {

const tandem::CellCatalogue& ShippedCells() {
    static const tandem::CellCatalogue cells =
        tandem::LoadCellCatalogue(TANDEM_SOURCE_DIR "/content/cells.json").catalogue.value();
    return cells;
}

void CheckImage(const tandem::ImageLoad& load) {
    if (!load.image) return fuzz::RequireOneLine(load.error, "level.png: ");
    const tandem::RgbaImage& image = *load.image;
    fuzz::Require(image.width > 0 && image.height > 0 &&
                      image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4,
                  "a decoded picture has all its pixels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckImage(tandem::DecodePng(bytes, "level.png"));
    tandem::ImageLoad level = tandem::DecodeLevelPng(bytes, "level.png");
    CheckImage(level);
    if (!level.image) return 0;
    fuzz::Require(
        level.image->width <= tandem::kMaxLevelSide && level.image->height <= tandem::kMaxLevelSide,
        "a level is no larger than a board");
    tandem::BoardLoad board = tandem::DecodeLevelBoard(*level.image, ShippedCells(), "level.png");
    if (!board.board) return fuzz::RequireOneLine(board.error, "level.png: "), 0;
    // The solver on any board a file can describe, held to a few thousand states.
    tandem::SolveLimits limits;
    limits.maxStates = 4000;
    tandem::SolveResult solution = tandem::Solve(tandem::BoardStateOf(*board.board), limits);
    fuzz::Require(!solution.solved() || solution.moves.size() == size_t(solution.optimum),
                  "a solution is as long as the optimum");
    fuzz::Require(solution.statesVisited <= limits.maxStates, "the solver keeps to its limit");
    return 0;
}
