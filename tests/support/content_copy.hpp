#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.hpp"

namespace testing_support {

// A copy of the shipped content in a fresh folder, for a test to spoil one thing in.
struct ContentCopy {
    TempDir dir{"tandem-content"};
    std::filesystem::path root = dir.path / "content";

    ContentCopy() {
        std::filesystem::copy(std::string(TANDEM_SOURCE_DIR) + "/content", root,
                              std::filesystem::copy_options::recursive);
    }

    std::string Read(const std::string& file) const {
        std::ifstream in(root / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Replaces the first `from` in `file` with `to`.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(file);
        size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        Write(file, text);
    }
};

}  // namespace testing_support
