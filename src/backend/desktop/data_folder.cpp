/*
 * Picks the per-user data folder from the environment alone; it neither creates the folder nor
 * checks that it exists, which is left to callers.
 */
#include "backend/desktop/data_folder.hpp"

#include <cstdlib>

namespace engine {

std::filesystem::path GameDataFolder() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "tandem";
}

}  // namespace engine
