// Share codes: any text either becomes a playable board of the size it declares, at most 64 x 64,
// or is refused with one line; a board read from a code gives the same board through its own
// code again.
#include <string_view>

#include "board/level_code.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_code_image.hpp"
#include "fuzz_check.hpp"

namespace {

const std::vector<tandem::CellRole>& ShippedRoles() {
    static const std::vector<tandem::CellRole> roles = tandem::LevelCodeRoles(
        tandem::LoadCellCatalogue(TANDEM_SOURCE_DIR "/content/cells.json").catalogue.value());
    return roles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tandem::LevelCodeDecode decoded = tandem::DecodeLevelCode(text, ShippedRoles());
    if (!decoded.cells) return fuzz::RequireOneLine(decoded.error, "level code: "), 0;
    const tandem::LevelCells& cells = *decoded.cells;
    fuzz::Require(cells.rows >= 1 && cells.columns >= 1 &&
                      cells.rows <= tandem::kMaxLevelCodeSide &&
                      cells.columns <= tandem::kMaxLevelCodeSide,
                  "a board from a code is within the limits");
    fuzz::Require(cells.values.size() == static_cast<size_t>(cells.rows) * cells.columns,
                  "a board from a code has all its cells");
    tandem::LevelCodeEncode again = tandem::EncodeLevelCode(cells);
    fuzz::Require(again.error.empty(), "a board from a code has a code", again.error);
    tandem::LevelCodeDecode back = tandem::DecodeLevelCode(again.code, ShippedRoles());
    fuzz::Require(back.cells && *back.cells == cells, "a board's code reads back as the board",
                  again.code);
    return 0;
}
