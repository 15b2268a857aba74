#include "board/grid_cell_type.hpp"

#include <bit>

namespace tandem {

namespace {

uint32_t FloatBits(float value) {
    // 0 and -0 compare equal, so they must hash alike.
    if (value == 0.0f) value = 0.0f;
    return std::bit_cast<uint32_t>(value);
}

}  // namespace

int32_t GridCellType::ColorHash(engine::Color color) {
    uint32_t r = FloatBits(color.r), g = FloatBits(color.g);
    uint32_t b = FloatBits(color.b), a = FloatBits(color.a);
    return static_cast<int32_t>(r ^ (g << 2) ^ (b >> 2) ^ (a >> 1));
}

int32_t GridCellType::Hash() const {
    // Wrapping 32-bit arithmetic, done unsigned so that overflow is defined.
    uint32_t hash =
        static_cast<uint32_t>(ColorHash(cellColorID)) * static_cast<uint32_t>(int32_t{-1521134295});
    hash += static_cast<uint32_t>(gridID);
    hash += 933475447u;
    return static_cast<int32_t>(hash);
}

}  // namespace tandem
