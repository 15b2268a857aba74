#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace tandem {

struct BoardKit;
class GameBrain;
class Language;
class LocalizedTextObject;

// What a won level earned, as the words of the level-complete moment: "Perfect!" within the
// optimum; over it the steps against the optimum, the best so far and how to do better.
struct LevelResult {
    int steps = 0;
    int optimum = 0;
    // The best count stored before this win (0: never won).
    int previousBest = 0;
};

// The moment's text in `language` from the kit's texts (level_perfect, level_over, level_best,
// level_better); empty when the kit lacks them.
std::string LevelCompleteText(const BoardKit& kit, const Language& language,
                              const LevelResult& result);

// Shows that text on the scene's notice each time the level flow wins a level, while `host` is
// enabled.
void WireLevelCompleteNotice(engine::SceneObject& host, BoardKit& kit, GameBrain& brain);

}  // namespace tandem
