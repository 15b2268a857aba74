#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a kind of file must be before it is read whole: no larger than `maxBytes`, and starting
// with `signature` when one is given.
struct FileRules {
    std::string_view kind;  // what the file holds, for messages: "a level image"
    size_t maxBytes = 0;
    std::string_view signature;     // the bytes the file must start with, or "" for any
    std::string_view notSignature;  // the problem when it does not: "is not a PNG image"
};

struct FileRead {
    std::optional<std::string> bytes;
    std::string error;  // "PATH: problem" when bytes is empty
};

// Reads a whole file, checking before anything is read that it is an ordinary file (not a
// folder, device or pipe; opening one never blocks) no larger than the rules allow, and then
// that its first bytes are the signature before the rest is read. Every refusal is one line
// naming the file and saying what is wrong.
FileRead ReadCheckedFile(const std::string& path, const FileRules& rules);
// The same checks, but only the first `count` bytes (or the whole of a shorter file) are read:
// for a file whose header is all that is needed now.
FileRead ReadCheckedFileStart(const std::string& path, const FileRules& rules, size_t count);

// A byte count for messages: "812 bytes", "4.0 MB", "3.1 GB", "32 MB".
std::string ByteCountText(unsigned long long bytes);

}  // namespace engine
