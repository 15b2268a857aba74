#include <filesystem>
#include <system_error>

#include "app/commands.hpp"

namespace tandem {

std::string ContentDir(const Options& options) {
    if (options.content) return *options.content;
    // The binary's own place, so an installed game (or a moved prefix) finds its content.
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = (self.parent_path() / TANDEM_INSTALLED_CONTENT).lexically_normal();
        if (fs::is_regular_file(installed / "cells.json", ec)) return installed.string();
    }
    return TANDEM_DEFAULT_CONTENT;
}

}  // namespace tandem
