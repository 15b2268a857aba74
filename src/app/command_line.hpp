#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tandem {

// What the command line asked for.
struct Options {
    enum class Command { Play, Help, Version, Solve, Replay };
    Command command = Command::Play;
    std::vector<std::string> arguments;  // positional words after the command

    bool headless = false;
    bool fullscreen = false;
    std::optional<int> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> save;
    std::optional<std::string> content;
    std::optional<std::string> level;
    std::optional<std::string> scene;
    std::optional<std::string> script;
    std::optional<unsigned long long> seed;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace tandem
