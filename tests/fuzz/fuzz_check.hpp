#pragma once

#include <cstdio>
#include <cstdlib>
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

}  // namespace fuzz
