/*
 * Turns a content file, or text already in memory, into a JSON value, handing failures back as an
 * error string.
 */
#include "content/json_file.hpp"

#include "engine/file_reader.hpp"

namespace tandem {

JsonRead ReadJsonFile(const std::string& path) {
    engine::FileRead file =
        engine::ReadCheckedFile(path, {"a content file", kMaxJsonFileBytes, "", ""});
    if (!file.bytes) return {std::nullopt, file.error};
    return ParseJson(*file.bytes, path);
}

JsonRead ParseJson(const std::string& text, const std::string& path) {
    // The false switches exceptions off, so bad syntax comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {std::nullopt, path + ": is not valid JSON"};
    return {std::move(doc), ""};
}

}  // namespace tandem
