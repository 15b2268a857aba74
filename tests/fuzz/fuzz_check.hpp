#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Stops the run (a crash the fuzzer records) when `holds` is false.
inline void Require(bool holds, const char* what, const std::string& detail = "") {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// A refusal is one non-empty line that starts with the name of what was read.
inline void RequireOneLine(const std::string& error, std::string_view name) {
    Require(!error.empty(), "a refusal gives a message");
    for (char c : error)
        Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                "a refusal is one line of printable text", error);
    Require(error.starts_with(name), "a refusal names the file", error);
}

// A fresh folder for the run's files, removed with them when the program ends.
inline std::filesystem::path ScratchFolder() {
    namespace fs = std::filesystem;
    static fs::path made;
    std::string pattern = (fs::temp_directory_path() / "tandem-fuzz-XXXXXX").string();
    made = mkdtemp(pattern.data());
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(made, ignored);
    });
    return made;
}

}  // namespace fuzz
