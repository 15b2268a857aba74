#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_image.hpp"
#include "engine/subsystem.hpp"

namespace engine {
class Engine;
}

namespace tandem {

struct MyLevelEntry {
    std::string name;
    int32_t bestSteps = 0;  // 0: not won yet
    bool operator==(const MyLevelEntry&) const = default;
};

// The levels the player drew: each a level image in the player's own folder
// (engine::UserFolder), named as the player named it, with its best step count in the store
// (store_keys::MyLevelSteps). Reached as `engine.Get<MyLevels>()`; it finds the folder and the
// store on each call, so it works with whichever the backend installed.
class MyLevels : public engine::Subsystem {
  public:
    explicit MyLevels(engine::Engine& engine);

    // Every level kept, in the folder's order (by name), with its best step count.
    std::vector<MyLevelEntry> List() const;
    // Keeps `level` as `name`, replacing a level of that name (whose best then starts again
    // when the board changed). Nothing on success, else one line for the player saying why not:
    // a name that cannot be used, a level too large or empty, a write that failed.
    std::optional<std::string> Save(std::string_view name, const LevelImage& level);
    // The level kept as `name`; nothing (after a warning naming the file, when it is damaged)
    // when there is no such level.
    std::optional<LevelImage> Load(std::string_view name) const;
    // A win of level `name` in `steps` moves: kept when it beats the best so far.
    void RecordWin(std::string_view name, int32_t steps);
    // The best step count of `name` (0: none yet).
    int32_t BestSteps(std::string_view name) const;

  private:
    engine::Engine& engine_;
};

}  // namespace tandem
