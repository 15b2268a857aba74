#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The keys the game and the tools read: letters, digits, arrows, the editing keys, Shift and
// Control (either side's), and F1-F12.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Enter, Escape, Backspace, Tab, Shift, Control,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of entries above
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::Count);

// The name scripts and messages use: "E", "7", "Up", "Space", "Enter", "F5" ...
std::string KeyName(Key key);

// Reads a key name, ignoring case. Accepts the names KeyName gives and a few common aliases
// ("UpArrow", "Return", "Esc", "Digit7"). Empty for anything else.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
