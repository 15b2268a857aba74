#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/move_notation.hpp"
#include "content/board_kit.hpp"
#include "content/cell_catalogue.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "progress/progress_kit.hpp"

namespace tandem {

// Plays the whole game by itself: for every level the play scene builds, it asks the solver for
// a shortest solution and sends its moves through the move requests, the way the input schemes
// do, once the pawns take input; it confirms every message (the rewards, the closing one). Each
// level ends in one line, "1-3 14/14 won" (world, level, steps over the level's optimum, result;
// bonus levels as "1B-2"), given once the win's save has been written. The game is over when the
// closing message shows; after `passes` passes over the game it stops, otherwise it starts the game
// again from its first level.
//
// It lives on an object that survives scene loads; it finds the play scene's parts anew in
// every scene.
class AutoPlayer : public engine::Component {
  public:
    engine::Ref<BoardKit> kit;
    engine::Ref<ProgressKit> progress;
    const CellCatalogue* catalogue = nullptr;
    // Seconds between the pawns becoming ready and the next move (0: at once), and before a
    // message is confirmed.
    float movePause = 0;
    float messagePause = 0;
    // Passes over the whole game.
    int passes = 1;
    // Each level's line, as it ends.
    std::function<void(const std::string& line)> onLine;
    // Each pass's end (the pass counted from 1).
    std::function<void(int pass)> onPass;

    // Every level so far was won within its optimum (and at least one was played).
    bool allPerfect() const { return levelsPlayed_ > 0 && !failed_; }
    bool finished() const { return finished_; }
    int levelsPlayed() const { return levelsPlayed_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct LevelRun {
        std::string name;  // "1-3", "1B-2"
        std::vector<MoveToken> moves;
        size_t next = 0;
        int optimum = 0;
        bool solved = false;
        float idle = 0;  // seconds with input on and nothing left to send
    };

    void BeginLevel();
    void EndLevel(bool won, int steps);
    bool PressMessage();
    void StartOver();
    void Finish(bool failed);

    std::optional<LevelRun> level_;
    // The step count of a win whose line waits for the win's save (the next update).
    std::optional<int> wonWith_;
    float wait_ = 0;
    int pass_ = 1;
    int levelsPlayed_ = 0;
    bool failed_ = false;
    bool finished_ = false;
};

}  // namespace tandem
