#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` made safe to quote in a one-line message: control bytes and bytes that are not valid
// UTF-8 become \xNN, and anything past `maxBytes` of the input is cut off with "...". Messages
// echo words from files and command lines a player may have got wrong, binary files included.
std::string PrintableText(std::string_view text, size_t maxBytes = 64);
// A file name as messages show it: escaped alike, cut after 1024 bytes. A name from a content
// file or the command line may hold a newline or bytes that are not UTF-8.
std::string PrintablePath(std::string_view path);
// The same in double quotes, as messages quote a word: "word".
std::string QuotedText(std::string_view text);

}  // namespace engine
