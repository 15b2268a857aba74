#pragma once

#include <string>

#include "engine/storage/user_folder.hpp"

namespace engine {

// The player's own files on the desktop: NAME.png in a folder of the user's data
// (DefaultPath). Only names UserFolder::IsValidName accepts are ever joined to the folder, so
// no name reaches outside it; files in the folder with any other name are not listed. A write
// goes to a temporary file beside the old one, reaches the disk, and then takes the old one's
// place in one rename: a failure at any point leaves what the file held before.
class DesktopUserFolder : public UserFolder {
  public:
    explicit DesktopUserFolder(std::string folder) : folder_(std::move(folder)) {}

    // $XDG_DATA_HOME/tandem/levels, with XDG_DATA_HOME ~/.local/share when unset or relative.
    static std::string DefaultPath();

    std::vector<std::string> List() const override;
    std::optional<std::vector<uint8_t>> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::span<const uint8_t> bytes) override;
    bool Remove(std::string_view name) override;

    const std::string& folder() const { return folder_; }
    // Where file `name` is kept (for a valid name).
    std::string PathOf(std::string_view name) const;
    // The temporary file a write of `name` by this process goes through.
    std::string PartialPathOf(std::string_view name) const;

  private:
    std::string folder_;
};

}  // namespace engine
