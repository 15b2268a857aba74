#pragma once

#include <filesystem>

namespace engine {

// The game's own folder among the user's data: `$XDG_DATA_HOME/tandem` when that is an absolute
// path, else `~/.local/share/tandem` (the working folder's `.local/share/tandem` without a
// home). The store and the player's levels live under it.
std::filesystem::path GameDataFolder();

}  // namespace engine
