/*
 * Converts between Key values and the names used in scripts and messages. Letters, digits and
 * function keys are computed from their distance to the first key of their run, so those runs must
 * stay unbroken and in order in the enum. The remaining keys come from kNamed, which both
 * directions search from the top.
 */
#include "engine/input/key.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Bounds for the numbers KeyFromName accepts; they must match the lengths of the digit and F-key
// runs in Key.
constexpr int kDigits = 10;
constexpr int kFunctionKeys = 12;

// Named keys other than letters, digits and function keys; the first name of a key is its own.
constexpr std::array<std::pair<std::string_view, Key>, 18> kNamed{{
    {"Up", Key::UpArrow},
    {"Down", Key::DownArrow},
    {"Left", Key::LeftArrow},
    {"Right", Key::RightArrow},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Shift", Key::Shift},
    {"Ctrl", Key::Control},
    {"UpArrow", Key::UpArrow},
    {"DownArrow", Key::DownArrow},
    {"LeftArrow", Key::LeftArrow},
    {"RightArrow", Key::RightArrow},
    {"Return", Key::Enter},
    {"Esc", Key::Escape},
    {"Control", Key::Control},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative values, which a plain char above 127 can
    // be.
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

// A whole, small, unsigned decimal number, or -1.
int SmallNumber(std::string_view text) {
    // Two characters at most, so the value cannot pass 99 or overflow. Leading zeros are allowed,
    // which makes "F05" the same as F5.
    if (text.empty() || text.size() > 2) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string KeyName(Key key) {
    int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return std::string(1, char('A' + (k - int(Key::A))));
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return std::string(1, char('0' + (k - int(Key::Digit0))));
    if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(k - int(Key::F1) + 1);
    // Aliases stand below the main names, so Enter gives "Enter" and not "Return".
    for (const auto& [name, named] : kNamed)
        if (named == key) return std::string(name);
    return "None";
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Handled first so that "F" alone means the letter and never reaches the function key test.
    if (name.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return Offset(Key::A, c - 'A');
        if (c >= '0' && c <= '9') return Offset(Key::Digit0, c - '0');
        return std::nullopt;
    }
    if (name.size() == 6 && SameIgnoringCase(name.substr(0, 5), "digit")) {
        int d = SmallNumber(name.substr(5));
        if (d >= 0 && d < kDigits) return Offset(Key::Digit0, d);
    }
    // "F5" gives n = 5 and so F1 + 4. "F0" and "F13" fall out of range, match nothing in the table
    // and end as empty.
    if (name[0] == 'F' || name[0] == 'f') {
        int n = SmallNumber(name.substr(1));
        if (n >= 1 && n <= kFunctionKeys) return Offset(Key::F1, n - 1);
    }
    for (const auto& [known, key] : kNamed)
        if (SameIgnoringCase(name, known)) return key;
    return std::nullopt;
}

}  // namespace engine
