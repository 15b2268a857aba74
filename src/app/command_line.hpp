#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tandem {

// The sides --window accepts, in pixels: from a thumbnail to beyond any screen the game meets.
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 8192;

// What the command line asked for.
struct Options {
    enum class Command { Play, Help, Version, Solve, Replay, Generate, Check, Store, Code, Hint };
    Command command = Command::Play;
    std::vector<std::string> arguments;  // positional words after the command

    bool headless = false;
    bool fullscreen = false;
    bool autoplay = false;
    bool verbose = false;  // the log's information lines reach the terminal too
    std::optional<int> frames;
    // --window WxH: the window's size, or the offscreen picture's in a headless run.
    struct WindowSize {
        int width = 0;
        int height = 0;
    };
    std::optional<WindowSize> window;
    // --safe-area T,R,B,L: pretend the screen has these safe-area insets, in pixels (top, right,
    // bottom, left, as CSS lists them), to see how a phone's notch and home bar fall.
    struct Insets {
        int top = 0, right = 0, bottom = 0, left = 0;
    };
    std::optional<Insets> safeArea;
    std::optional<std::string> screenshot;
    std::optional<std::string> save;
    std::optional<std::string> content;
    std::optional<std::string> level;
    std::optional<std::string> levelCode;  // --level-code CODE: play the level a share code holds
    std::optional<std::string> decode;     // code --decode CODE
    std::optional<std::string> scene;
    std::optional<std::string> script;
    std::optional<unsigned long long> seed;
    std::optional<std::string> timeUrl;           // the date service's address, over game.json's
    std::optional<unsigned long long> maxStates;  // solve: most states to store

    // tandem generate: --size WxH, --features LIST, --placement NAME, --optimum MIN-MAX,
    // --count N, --out DIR.
    std::optional<std::string> size;
    std::optional<std::string> features;
    std::optional<std::string> placement;
    std::optional<std::string> optimum;
    std::optional<int> count;
    std::optional<std::string> out;  // generate: a folder; code --decode: the image to write
};

struct ParseResult {
    Options options;
    std::string error;  // one line naming the word at fault; empty when the line was understood
};

// Reads the words after the program name. Options may come anywhere, as `--name value` or
// `--name=value`; `--` ends the options. Numbers are read strictly (whole, in range, nothing
// after them); an unknown option, a missing value or a stray word is an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The one-line synopsis printed after a command-line error.
std::string UsageLine();
std::string HelpText();

}  // namespace tandem
