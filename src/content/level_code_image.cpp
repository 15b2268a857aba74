/*
 * Converts between pictures and share codes through cells whose values are indexes into
 * catalogue.cells. Encoding maps pixels to indexes and hands them to EncodeLevelCode; decoding
 * gives DecodeLevelCode the role of each index, then paints the cells it returns. A colour of no
 * type becomes a hole on the way in, so such a picture does not come back pixel for pixel.
 */
#include "content/level_code_image.hpp"

namespace tandem {
namespace {

// The value unknown colours take: the hole's place in the catalogue.
uint8_t HoleValue(const CellCatalogue& catalogue) {
    for (size_t i = 0; i < catalogue.cells.size(); ++i)
        if (catalogue.cells[i].role == CellRole::Hole) return static_cast<uint8_t>(i);
    return 0;
}

}  // namespace

// Entry i must stay the role of value i, so no type may be skipped or reordered here.
std::vector<CellRole> LevelCodeRoles(const CellCatalogue& catalogue) {
    std::vector<CellRole> roles;
    roles.reserve(catalogue.cells.size());
    for (const CellSpec& spec : catalogue.cells) roles.push_back(spec.role);
    return roles;
}

LevelCells CellsOfImage(const RgbaImage& image, const CellCatalogue& catalogue) {
    LevelCells cells;
    cells.rows = image.height;
    cells.columns = image.width;
    cells.values.reserve(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    const uint8_t hole = HoleValue(catalogue);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const CellSpec* spec = catalogue.Find(image.At(column, row));
            // The subtraction needs Find to point into catalogue.cells itself: a pointer to the
            // third entry gives 2. A byte holds indexes up to 255.
            cells.values.push_back(spec ? static_cast<uint8_t>(spec - catalogue.cells.data())
                                        : hole);
        }
    }
    return cells;
}

RgbaImage ImageOfCells(const LevelCells& cells, const CellCatalogue& catalogue) {
    RgbaImage image;
    image.width = cells.columns;
    image.height = cells.rows;
    image.pixels.reserve(cells.values.size() * 4);
    for (uint8_t value : cells.values) {
        // A value past the catalogue's end is painted opaque black instead of being read out of
        // range; with 6 types, that is 6 and up.
        const std::array<uint8_t, 4> rgba = value < catalogue.cells.size()
                                                ? catalogue.cells[value].rgba
                                                : std::array<uint8_t, 4>{0, 0, 0, 255};
        image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    }
    return image;
}

LevelCodeEncode LevelCodeOfImage(const RgbaImage& image, const CellCatalogue& catalogue) {
    return EncodeLevelCode(CellsOfImage(image, catalogue));
}

LevelCodeImage ImageOfLevelCode(std::string_view code, const CellCatalogue& catalogue) {
    const std::vector<CellRole> roles = LevelCodeRoles(catalogue);
    LevelCodeDecode decoded = DecodeLevelCode(code, roles);
    if (!decoded.cells) return {std::nullopt, decoded.error};
    return {ImageOfCells(*decoded.cells, catalogue), ""};
}

}  // namespace tandem
