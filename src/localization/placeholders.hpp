#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandem {

// `text` with every "{name}" of `values` replaced by its value; other braces stay as they are.
std::string FillPlaceholders(std::string text,
                             const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace tandem
