#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/log.hpp"

namespace tandem {

struct Extensions {
    static constexpr std::string_view kSubArrayOutOfRange =
        "SubArray: offset or length out of range";

    // A copy of `length` elements of `array` from `offset`, cut at the end of the array. An
    // offset outside the array (or a negative length) logs an error and gives an empty array.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length) {
        const int64_t size = static_cast<int64_t>(array.size());
        if (offset < 0 || offset > size || length < 0) {
            engine::Log::Error(kSubArrayOutOfRange);
            return {};
        }
        const int64_t count = int64_t{offset} + length - 1 < size ? length : size - offset;
        auto first = array.begin() + offset;
        return std::vector<T>(first, first + count);
    }
};

}  // namespace tandem
