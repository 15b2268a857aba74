/*
 * Turns a content file, or text already read from one, into a JSON document or a single problem
 * line.
 */
#include "content/json_file.hpp"

#include "core/json_parse.hpp"
#include "engine/file_reader.hpp"
#include "engine/printable_text.hpp"

namespace tandem {

JsonRead ReadJsonFile(const std::string& path) {
    engine::FileRead file =
        engine::ReadCheckedFile(path, {"a content file", kMaxJsonFileBytes, "", ""});
    if (!file.bytes) return {std::nullopt, file.error};
    return ParseJson(*file.bytes, path);
}

JsonRead ParseJson(const std::string& text, const std::string& path) {
    JsonParse parse = ParseJsonText(text);
    // The parser's problem text does not name the file, so the path is put in front here.
    if (!parse.json) return {std::nullopt, engine::PrintablePath(path) + ": " + parse.problem};
    return {std::move(parse.json), ""};
}

}  // namespace tandem
