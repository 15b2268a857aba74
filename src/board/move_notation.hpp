#pragma once

#include <optional>
#include <string>

namespace tandem {

// The four move requests, as written on the command line ("R+", "R-", "B+", "B-").
enum class MoveToken { RedForward, RedBackward, BlueForward, BlueBackward };

inline constexpr MoveToken kAllMoves[] = {MoveToken::RedForward, MoveToken::RedBackward,
                                          MoveToken::BlueForward, MoveToken::BlueBackward};

const char* TokenText(MoveToken token);
std::optional<MoveToken> ParseToken(const std::string& text);

// True for the two requests that turn the red pawn.
constexpr bool MovesRed(MoveToken token) {
    return token == MoveToken::RedForward || token == MoveToken::RedBackward;
}

}  // namespace tandem
