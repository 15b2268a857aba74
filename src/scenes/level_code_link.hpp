#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace tandem {

struct GameContent;

// The code of a link's fragment "#level=CODE" (after any other "&"-separated fields); nothing
// when the fragment holds no level.
std::optional<std::string> LevelCodeOfFragment(std::string_view fragment);

// The name of the menu text that says, in the player's words, why a level code was refused:
// "code_problem_..." for the decoder's one-line reason `problem`.
std::string CodeProblemText(std::string_view problem);

// Prepares a game started from a level link: the code's level to play in the one-level scene
// (back to the menu after it), or, for a code that cannot be played, the menu with a notice
// saying why in the player's language. Returns the scene to open first.
int OpenLevelCode(engine::Engine& engine, const GameContent& content, std::string_view code);

}  // namespace tandem
