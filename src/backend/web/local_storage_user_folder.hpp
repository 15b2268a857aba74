#pragma once

#include <string>

#include "engine/storage/user_folder.hpp"

namespace engine {

// The player's own files in the browser: one item of the page's localStorage a file, named
// kPrefix + NAME, holding the bytes in base64. An item is written whole or not at all, so a
// failed write (a full or blocked storage) leaves the file as it was.
class LocalStorageUserFolder : public UserFolder {
  public:
    static constexpr const char* kPrefix = "tandem-level/";

    LocalStorageUserFolder() = default;

    std::vector<std::string> List() const override;
    std::optional<std::vector<uint8_t>> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::span<const uint8_t> bytes) override;
    bool Remove(std::string_view name) override;
};

}  // namespace engine
