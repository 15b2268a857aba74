#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/subsystem.hpp"

namespace engine {

class Engine;

// A small folder of named files the player made (the levels they drew), kept apart from the
// game's content and its store.
//
// A name is what the player typed, so it is checked before it reaches any file system: 1 to
// kMaxNameLength characters, each an ASCII letter, a digit, a space, '-' or '_', the first
// neither a space nor '-'. No name can hold a path separator, a dot or a control character, so
// a name never steers a file outside the folder. Every call refuses any other name.
//
// The backend installs the folder that keeps the files for good (`engine.Install<UserFolder>(
// ...)`): on the desktop a folder of the user's data, in the browser the page's storage. A run
// without one (headless, the tests) gets this class itself, which keeps the files in memory for
// as long as the run lasts.
class UserFolder : public Subsystem {
  public:
    static constexpr size_t kMaxNameLength = 40;

    explicit UserFolder(Engine& engine);
    ~UserFolder() override = default;
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;

    static bool IsValidName(std::string_view name);

    // The names of the files kept, sorted (letters in any case together, then by bytes).
    virtual std::vector<std::string> List() const;
    // The bytes of file `name`; nothing when there is none, the name is not valid, or it cannot
    // be read (after a warning naming the file).
    virtual std::optional<std::vector<uint8_t>> Read(std::string_view name) const;
    // Keeps `bytes` as file `name`, replacing what it held: whole or not at all. False, after a
    // warning naming the file and the problem, when the name is not valid or writing failed (a
    // file of that name keeps what it held before).
    virtual bool Write(std::string_view name, std::span<const uint8_t> bytes);
    // Removes file `name`. False when there was none, the name is not valid, or it could not be
    // removed (after a warning).
    virtual bool Remove(std::string_view name);

  protected:
    UserFolder() = default;
    // Sorts names in List's order.
    static void SortNames(std::vector<std::string>& names);

  private:
    std::map<std::string, std::vector<uint8_t>, std::less<>> files_;
};

}  // namespace engine
