/*
 * Turns the words of the command line into an Options value, and writes the usage and help texts
 * from the same tables. Each option is an OptionSpec whose `apply` checks a value and stores it in
 * its Options field; small factory functions build these for switches, texts, numbers and choices.
 * ParseCommandLine walks the words once, looks each up among the options or commands, and stops at
 * the first problem. Limits on plain words are checked after the walk, when the command is
 * settled.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/printable_text.hpp"

namespace tandem {
namespace {

// A word of the command line as a message quotes it.
std::string Quoted(const std::string& word) {
    return engine::QuotedText(word);
}

// A command: the first plain word of the line, when it names one.
struct CommandSpec {
    const char* word;
    Options::Command command;
    const char* arguments;  // what follows the word, for the usage and help texts
    const char* help;
    // Left out, the number of words is unlimited; 0 means the command takes options only.
    size_t mostWords = SIZE_MAX;  // plain words it takes after it
};

// Usage and help list the commands in this order. A command missing here can't be typed as a word,
// and its plain words go unlimited, Play excepted.
const CommandSpec kCommands[] = {
    {"solve", Options::Command::Solve, "FILE.png", "print the optimum and a shortest move list"},
    {"replay", Options::Command::Replay, "FILE.png MOVE...",
     "play moves headless, print each result and the grid"},
    {"generate", Options::Command::Generate, "--size WxH ...",
     "draft random levels (the generate options below)", 0},
    {"store", Options::Command::Store, "[--save FILE]",
     "print every saved key with its type and value", 0},
    {"check", Options::Command::Check, "[DIR]", "validate all content (exit 2 on problems)", 1},
    {"hint", Options::Command::Hint, "FILE.png [MOVE...]",
     "print the next move of a shortest solution after the moves"},
    {"code", Options::Command::Code, "FILE.png",
     "print a level's share code (--decode CODE --out FILE.png: back)", 1},
};

// An option: its name, the word its value stands for in the help ("" for a switch), its help
// line, and how a value is stored (returns the problem, or "").
struct OptionSpec {
    // Stored with its leading dashes, as typed; lookup compares the whole string.
    std::string name;
    // The parser also reads this: empty means the option refuses a value, anything else means it
    // requires one.
    std::string value;
    std::string help;
    std::function<std::string(Options&, const std::string&)> apply;
};

// The field is a pointer to member, so one function serves every bool in Options. The value is
// ignored, since the parser passes an empty one for switches.
OptionSpec Switch(std::string name, std::string help, bool Options::*field) {
    return {std::move(name), "", std::move(help), [field](Options& o, const std::string&) {
                o.*field = true;
                return std::string();
            }};
}

// Overwrites whatever command an earlier word chose, so `solve --help` ends as Help.
OptionSpec CommandSwitch(std::string name, std::string help, Options::Command command) {
    return {std::move(name), "", std::move(help), [command](Options& o, const std::string&) {
                o.command = command;
                return std::string();
            }};
}

// Takes any text, the empty one included: `--time-url=` stores "", which differs from the unset
// field. Given twice, the last value wins.
OptionSpec Text(std::string name, std::string value, std::string help,
                std::optional<std::string> Options::*field) {
    return {std::move(name), std::move(value), std::move(help),
            [field](Options& o, const std::string& v) {
                o.*field = v;
                return std::string();
            }};
}

// A whole number from `min` to `max`, written in plain decimal digits and nothing else.
template <class T>
std::optional<T> WholeNumber(const std::string& text, T min, T max) {
    // from_chars skips no spaces and takes no plus sign. An empty text or an overflow sets `ec`,
    // and trailing characters leave `end` short of the text's end, so "12x" is refused rather than
    // read as 12.
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

template <class T>
OptionSpec Number(std::string name, std::string value, std::string help,
                  std::optional<T> Options::*field, T min, T max) {
    // With the type's own maximum as the limit, the message says "1 or more" instead of printing a
    // huge number; `--count` gets "from 1 to 10000".
    std::string range =
        max == std::numeric_limits<T>::max()
            ? "a whole number of " + std::to_string(min) + " or more"
            : "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // `name` is copied, not moved, here and in the factories below: the braces are evaluated left
    // to right, so the lambda would otherwise capture a moved-from string. It captures by value
    // because it runs long after this function has returned.
    return {name, std::move(value), std::move(help), [=](Options& o, const std::string& v) {
                std::optional<T> n = WholeNumber<T>(v, min, max);
                if (!n) return name + " needs " + range + ", not " + Quoted(v);
                o.*field = *n;
                return std::string();
            }};
}

// WIDTHxHEIGHT in pixels, each side a whole number within the window sizes the game draws.
OptionSpec WindowSizeOption(std::string name, std::string help) {
    return {name, "WxH", std::move(help), [=](Options& o, const std::string& v) {
                // Splits at the first x. In "800x600x2" the second side is "600x2", which
                // WholeNumber refuses; without an x both sides stay empty and meet the same
                // message.
                size_t x = v.find('x');
                std::optional<int> width, height;
                if (x != std::string::npos) {
                    width = WholeNumber<int>(v.substr(0, x), kMinWindowSide, kMaxWindowSide);
                    height = WholeNumber<int>(v.substr(x + 1), kMinWindowSide, kMaxWindowSide);
                }
                if (!width || !height)
                    return name + " needs WIDTHxHEIGHT in pixels, each from " +
                           std::to_string(kMinWindowSide) + " to " +
                           std::to_string(kMaxWindowSide) + ", not " + Quoted(v);
                o.window = Options::WindowSize{*width, *height};
                return std::string();
            }};
}

// T,R,B,L: four whole numbers of pixels split by commas, none beyond the largest window side.
OptionSpec InsetsOption(std::string name, std::string help) {
    return {name, "T,R,B,L", std::move(help), [=](Options& o, const std::string& v) {
                std::vector<int> sides;
                size_t start = 0;
                // Room for a fifth number, so that "1,2,3,4,5" ends with five sides and is refused
                // instead of passing as its first four.
                while (sides.size() < 5) {
                    // Without a further comma the piece runs to the end of the text, and `comma ==
                    // v.size()` then ends the loop.
                    size_t comma = std::min(v.find(',', start), v.size());
                    auto side = WholeNumber<int>(v.substr(start, comma - start), 0, kMaxWindowSide);
                    if (!side) break;
                    sides.push_back(*side);
                    if (comma == v.size()) break;
                    start = comma + 1;
                }
                // The comma count catches what the number of sides can't: "1,2,3,4," stops at the
                // empty fifth piece with four good sides, but has four commas.
                if (sides.size() != 4 || std::count(v.begin(), v.end(), ',') != 3)
                    return name + " needs TOP,RIGHT,BOTTOM,LEFT in pixels, each from 0 to " +
                           std::to_string(kMaxWindowSide) + ", not " + Quoted(v);
                o.safeArea = Options::Insets{sides[0], sides[1], sides[2], sides[3]};
                return std::string();
            }};
}

OptionSpec Choice(std::string name, std::string value, std::string help,
                  std::optional<std::string> Options::*field, std::vector<std::string> choices) {
    std::string list;
    for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
    return {name, std::move(value), std::move(help) + " (" + list + ")",
            [=](Options& o, const std::string& v) {
                // Only an exact match is stored, so code reading the field can rely on one of the
                // listed names.
                for (const std::string& c : choices) {
                    if (c != v) continue;
                    o.*field = v;
                    return std::string();
                }
                // substr(2) drops the dashes: "--scene: there is no scene named ...". A name given
                // to Choice must therefore start with two.
                return name + ": there is no " + name.substr(2) + " named " + Quoted(v) +
                       " (there are: " + list + ")";
            }};
}

// Built on the first call and kept for the program's life, so the pointers FindOption returns stay
// valid. The help text follows this order.
const std::vector<OptionSpec>& OptionSpecs() {
    static const std::vector<OptionSpec> specs = {
        Switch("--headless", "run without a window or sound device", &Options::headless),
        Number<int>("--frames", "N", "run N frames, then exit", &Options::frames, 0, 100'000'000),
        WindowSizeOption("--window", "the window's size in pixels (headless: the picture's)"),
        InsetsOption("--safe-area", "pretend the screen has these insets (a notch), in pixels"),
        Text("--screenshot", "FILE", "write the last frame as a PNG", &Options::screenshot),
        Text("--script", "FILE", "drive the run with timed key and touch actions",
             &Options::script),
        Text("--level", "FILE.png", "play one level image", &Options::level),
        Text("--level-code", "CODE", "play the level of a share code", &Options::levelCode),
        Text("--decode", "CODE", "code: write the level of CODE (with --out FILE.png)",
             &Options::decode),
        Choice("--scene", "NAME", "start in a named scene", &Options::scene,
               {"showcase", "editor"}),
        Text("--save", "FILE", "keep progress and options in FILE", &Options::save),
        Text("--content", "DIR", "read the game's content from DIR", &Options::content),
        Number<unsigned long long>("--seed", "N", "seed the random choices", &Options::seed, 0,
                                   std::numeric_limits<unsigned long long>::max()),
        Switch("--fullscreen", "start in fullscreen (F11 toggles)", &Options::fullscreen),
        Switch("--verbose", "print the log's information lines too", &Options::verbose),
        Text("--time-url", "URL", "ask this date service for the day (\"\": never ask)",
             &Options::timeUrl),
        Switch("--autoplay", "the game plays every level itself, one line per level",
               &Options::autoplay),
        Number<unsigned long long>(
            "--max-states", "N", "solve: give up after N states (default: what fits in 512 MiB)",
            &Options::maxStates, 1, std::numeric_limits<unsigned long long>::max()),
        Text("--size", "WxH", "generate: board width x height", &Options::size),
        Text("--features", "LIST", "generate: doors,switches,fragile,walls", &Options::features),
        Choice("--placement", "NAME",
               "generate: where features go: at random, or mostly on the plain board's solution "
               "(quicker; other boards for a seed)",
               &Options::placement, {"scattered", "along-solution"}),
        Text("--optimum", "MIN-MAX", "generate: the range of optima kept", &Options::optimum),
        Number<int>("--count", "N", "generate: how many boards", &Options::count, 1, 10'000),
        Text("--out", "DIR", "generate: write each board as DIR/NAME.png (code: the file)",
             &Options::out),
        CommandSwitch("--help", "show this text", Options::Command::Help),
        CommandSwitch("--version", "show the version", Options::Command::Version),
    };
    return specs;
}

// Expects the name without "=value" and returns null when there is none. Names must match in full,
// abbreviations aren't accepted.
const OptionSpec* FindOption(const std::string& name) {
    if (name == "-h") return FindOption("--help");
    for (const OptionSpec& spec : OptionSpecs())
        if (spec.name == name) return &spec;
    return nullptr;
}

const CommandSpec* FindCommand(const std::string& word) {
    for (const CommandSpec& c : kCommands)
        if (word == c.word) return &c;
    return nullptr;
}

// A lone "-" counts as a plain word. Moves such as R- start with a letter and so pass as plain
// words too.
bool LooksLikeOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

}  // namespace

std::string UsageLine() {
    std::string line = "usage: tandem [";
    // Each command leaves a trailing " | ", which the `--level` form added at the end completes.
    for (const CommandSpec& c : kCommands) line += std::string(c.word) + " " + c.arguments + " | ";
    return line + "--level FILE.png] [options]  (tandem --help tells more)";
}

std::string HelpText() {
    std::string text = "usage: tandem [options]                 play from the saved level\n";
    // Pads to `width` but keeps at least one space, so a long entry pushes its help text right
    // instead of running into it. "--safe-area T,R,B,L" has 19 characters and just fits the 20.
    auto column = [](std::string left, size_t width) {
        left.resize(std::max(left.size() + 1, width), ' ');
        return left;
    };
    text += "       " + column("tandem --level FILE.png [options]", 34) + "play one level image\n";
    for (const CommandSpec& c : kCommands)
        text += "       " + column(std::string("tandem ") + c.word + " " + c.arguments, 34) +
                c.help + "\n";
    text += "\nmoves: R+ red forward, R- red backward, B+ blue forward, B- blue backward\n";
    text += "\noptions:\n";
    for (const OptionSpec& o : OptionSpecs())
        text += "  " + column(o.name + (o.value.empty() ? "" : " " + o.value), 20) + o.help + "\n";
    text +=
        "\nexit status: 0 done, 1 unsolvable (solve), 2 bad input or option,\n"
        "             3 gave up at a limit\n";
    return text;
}

// An empty `error` means success. After a failure the options still hold what was applied before
// the bad word, so check `error` first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Only the first "--" is swallowed. After it every word is an argument, even one that
        // starts with a dash or names a command.
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !LooksLikeOption(word)) {
            const CommandSpec* command = FindCommand(word);
            // A word names the command only while no argument came before it and the command is
            // still Play. In `solve store` the second word is therefore an argument, a file that
            // happens to be called store.
            if (!optionsEnded && command && o.arguments.empty() &&
                o.command == Options::Command::Play)
                o.command = command->command;
            else
                o.arguments.push_back(word);
            continue;
        }
        // Without an equals sign `equals` is npos and substr keeps the whole word as the name.
        size_t equals = word.find('=');
        std::string name = word.substr(0, equals);
        const OptionSpec* spec = FindOption(name);
        if (!spec) return fail("unknown option " + Quoted(name));
        std::string value;
        if (equals != std::string::npos) {
            if (spec->value.empty()) return fail(name + " takes no value");
            value = word.substr(equals + 1);
        } else if (!spec->value.empty()) {
            // A known option isn't taken as the value, so `--save --verbose` reports the forgotten
            // file name. Other words with a dash are: `--seed -5` reaches the number check, whose
            // message explains the range. The form `--save=--verbose` skips this test.
            if (i + 1 >= args.size() || FindOption(args[i + 1].substr(0, args[i + 1].find('='))))
                return fail(name + " needs " + spec->value);
            // Steps past the value, so the loop doesn't read it again as a word of its own.
            value = args[++i];
        }
        if (std::string problem = spec->apply(o, value); !problem.empty()) return fail(problem);
    }
    // Help and version ignore what else the line holds.
    size_t mostWords = o.command == Options::Command::Play ? 0 : SIZE_MAX;
    // Play isn't in the table and keeps its 0, as its level comes through an option. Help and
    // Version aren't either, and keep the unlimited count.
    for (const CommandSpec& c : kCommands)
        if (c.command == o.command) mostWords = c.mostWords;
    // Names the first word too many: `check a b` allows one, so the message quotes b. This waits
    // until the walk is over because a later `--help` can still change the command.
    if (o.arguments.size() > mostWords)
        return fail("unexpected argument " + Quoted(o.arguments[mostWords]));
    return result;
}

}  // namespace tandem
