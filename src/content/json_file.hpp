#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tandem {

struct JsonRead {
    std::optional<nlohmann::json> json;
    std::string error;  // "PATH: problem" when json is empty
};

// Largest content JSON file (game, worlds, palettes, languages, texts, cells).
constexpr size_t kMaxJsonFileBytes = 4'000'000;

// Reads and parses one content JSON file. Refuses, with one line naming the file, what is not an
// ordinary file of at most kMaxJsonFileBytes, what is not valid JSON (saying where, by line and
// column) and what nests deeper than kMaxJsonDepth.
JsonRead ReadJsonFile(const std::string& path);
// Parses JSON text read from `path`.
JsonRead ParseJson(const std::string& text, const std::string& path);

}  // namespace tandem
