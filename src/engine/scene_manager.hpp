#pragma once

#include <functional>
#include <map>
#include <optional>

namespace engine {

class Engine;

// Scenes are built in code: each index has a builder that creates the scene's objects. Loading
// replaces the scene at the end of the frame; objects marked DontDestroyOnLoad stay.
class SceneManager {
  public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int index, Builder builder) { builders_[index] = std::move(builder); }
    bool IsRegistered(int index) const { return builders_.count(index) > 0; }
    // Asks for scene `index` to replace the current one at the end of this frame. An index that
    // has no builder is an error (logged) and changes nothing.
    void Load(int index);
    // Replaces the scene now; for start-up, before the first frame.
    void LoadImmediately(int index);
    int activeSceneIndex() const { return active_; }
    bool loadPending() const { return pending_.has_value(); }

  private:
    friend class Engine;
    void ApplyPending();

    Engine& engine_;
    std::map<int, Builder> builders_;
    std::optional<int> pending_;
    int active_ = -1;
};

}  // namespace engine
