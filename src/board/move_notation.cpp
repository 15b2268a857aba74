/*
 * Converts move requests to and from their two-character text; parsing compares the input with
 * what TokenText() gives for each move, so the two directions cannot drift apart.
 */
#include "board/move_notation.hpp"

namespace tandem {

const char* TokenText(MoveToken token) {
    switch (token) {
        case MoveToken::RedForward:
            return "R+";
        case MoveToken::RedBackward:
            return "R-";
        case MoveToken::BlueForward:
            return "B+";
        case MoveToken::BlueBackward:
            break;
    }
    return "B-";
}

std::optional<MoveToken> ParseToken(const std::string& text) {
    for (MoveToken t : kAllMoves)
        if (text == TokenText(t)) return t;
    return std::nullopt;
}

}  // namespace tandem
