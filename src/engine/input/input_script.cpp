/*
 * Turns script text into a list of ScriptAction values, or into one error message that names the
 * file and line. ParseInputScript cuts the text into lines, Split cuts a line into words, and
 * ParseLine picks the reader for the first word. The readers throw Problem on bad input;
 * ParseInputScript catches it, adds the place and drops the actions read so far. Custom commands
 * only have their arguments checked here; running them is left to the player.
 */
#include "engine/input/input_script.hpp"

#include <charconv>
#include <cmath>

#include "engine/file_reader.hpp"
#include "engine/printable_text.hpp"

namespace engine {
namespace {

using Words = std::vector<std::string>;

// The words of a line, without its comment.
Words Split(std::string_view line) {
    // A carriage return counts as a blank, so lines ending in CR LF give the same words as lines
    // ending in LF.
    Words words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // The # counts only where a word would start: "a#b" stays one word, while "a #b" gives
        // just "a".
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Thrown inside the parser only; carries a problem without the file and line.
struct Problem {
    std::string text;
};

// Largest values a script may give: a wait, a frame count, a coordinate, a finger.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
constexpr int kMaxWaitFrames = 100'000'000;
constexpr double kMaxCoordinate = 1'000'000;
constexpr int kMaxFinger = 1000;

std::string Quoted(std::string_view s) {
    return QuotedText(s);
}

// The count includes the command word, so "click X Y" is 3.
void Expect(const Words& w, size_t count, std::string_view usage) {
    if (w.size() != count) throw Problem{"expected " + Quoted(usage)};
}

// A number from -limit to limit.
double Number(const std::string& word, std::string_view what, double limit) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "12px". It also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw Problem{std::string(what) + " " + Quoted(word) + " is not a number"};
    if (std::fabs(value) > limit)
        throw Problem{std::string(what) + " " + Quoted(word) + " is beyond " +
                      std::to_string(static_cast<long long>(limit))};
    return value;
}

// "2.5" fails because parsing stops at the dot, and a number too large for an int fails through
// ec.
int WholeNumber(const std::string& word, std::string_view what, int max) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < 0 || value > max)
        throw Problem{std::string(what) + " " + Quoted(word) + " is not a whole number from 0 to " +
                      std::to_string(max)};
    return value;
}

Key KeyWord(const std::string& word) {
    if (auto key = KeyFromName(word)) return *key;
    throw Problem{"unknown key " + Quoted(word)};
}

Vec2 Position(const std::string& x, const std::string& y) {
    return {static_cast<float>(Number(x, "x", kMaxCoordinate)),
            static_cast<float>(Number(y, "y", kMaxCoordinate))};
}

ScriptAction KeyAction(const Words& w) {
    Expect(w, 2, w[0] + " KEY");
    ScriptAction a;
    // ParseLine sends only key, keydown and keyup here, so the last branch can only be keyup.
    a.kind = w[0] == "key"       ? ScriptAction::Kind::KeyPress
             : w[0] == "keydown" ? ScriptAction::Kind::KeyDown
                                 : ScriptAction::Kind::KeyUp;
    a.key = KeyWord(w[1]);
    return a;
}

ScriptAction TouchAction(const Words& w) {
    if (w.size() < 2) throw Problem{"expected \"touch down|move|up X Y [FINGER]\""};
    ScriptAction a;
    if (w[1] == "down")
        a.kind = ScriptAction::Kind::TouchDown;
    else if (w[1] == "move")
        a.kind = ScriptAction::Kind::TouchMove;
    else if (w[1] == "up")
        a.kind = ScriptAction::Kind::TouchUp;
    else
        throw Problem{"unknown touch action " + Quoted(w[1]) + " (down, move or up)"};
    // Tested after the action word so that the message can name it. With four words the finger
    // keeps its default 0; a fifth sets it.
    if (w.size() != 4 && w.size() != 5)
        throw Problem{"expected \"touch " + w[1] + " X Y [FINGER]\""};
    a.position = Position(w[2], w[3]);
    if (w.size() == 5) a.finger = WholeNumber(w[4], "finger", kMaxFinger);
    return a;
}

ScriptAction ClickAction(const Words& w) {
    Expect(w, 3, "click X Y");
    ScriptAction a;
    a.kind = ScriptAction::Kind::Click;
    a.position = Position(w[1], w[2]);
    return a;
}

ScriptAction WaitAction(const Words& w) {
    Expect(w, 3, "wait frames N\" or \"wait seconds S");
    ScriptAction a;
    if (w[1] == "frames") {
        a.kind = ScriptAction::Kind::WaitFrames;
        a.frames = WholeNumber(w[2], "frame count", kMaxWaitFrames);
    } else if (w[1] == "seconds") {
        a.kind = ScriptAction::Kind::WaitSeconds;
        a.seconds = Number(w[2], "seconds", kMaxWaitSeconds);
        // Number lets negatives through down to -limit, as coordinates need, so a wait has to
        // refuse them itself.
        if (a.seconds < 0) throw Problem{"seconds " + Quoted(w[2]) + " is negative"};
    } else {
        throw Problem{"unknown wait " + Quoted(w[1]) + " (frames or seconds)"};
    }
    return a;
}

// Needs at least one word, which ParseInputScript ensures by skipping empty lines. The built-in
// words are tried before the custom map, so a custom entry with the same name would never be
// reached.
ScriptAction ParseLine(const Words& w, const ScriptCommands& custom) {
    const std::string& verb = w[0];
    if (verb == "key" || verb == "keydown" || verb == "keyup") return KeyAction(w);
    if (verb == "touch") return TouchAction(w);
    if (verb == "click") return ClickAction(w);
    if (verb == "wait") return WaitAction(w);
    auto it = custom.find(verb);
    if (it == custom.end()) throw Problem{"unknown command " + Quoted(verb)};
    ScriptAction a;
    a.kind = ScriptAction::Kind::Custom;
    a.command = verb;
    a.args.assign(w.begin() + 1, w.end());
    // An entry with an empty check accepts any arguments. The check sees only the words after the
    // command: "screenshot a.png" gives it one.
    if (it->second) {
        std::string problem = it->second(a.args);
        if (!problem.empty()) throw Problem{verb + ": " + problem};
    }
    return a;
}

}  // namespace

const ScriptCommands& RunScriptCommands() {
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference.
    static const ScriptCommands commands = {
        {"screenshot",
         [](const Words& args) {
             return args.size() == 1 ? std::string() : std::string("screenshot needs one FILE");
         }},
        {"quit",
         [](const Words& args) {
             return args.empty() ? std::string() : std::string("quit takes no arguments");
         }},
    };
    return commands;
}

InputScriptParse ParseInputScript(std::string_view text, std::string_view file,
                                  const ScriptCommands& custom) {
    InputScriptParse result;
    result.script.file = std::string(file);
    int lineNumber = 0;
    size_t start = 0;
    // A last line without a newline is still read. For "key E\n" (6 characters) the first pass
    // ends at 5 and sets start to 6; the second finds an empty line and sets start to 7, which
    // ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        Words words = Split(text.substr(start, end - start));
        start = end + 1;
        // The line is already counted, so blank and comment lines keep the reported numbers in
        // step with the file.
        if (words.empty()) continue;
        try {
            ScriptAction action = ParseLine(words, custom);
            action.line = lineNumber;
            result.script.actions.push_back(std::move(action));
        } catch (const Problem& p) {
            result.error = PrintablePath(file) + ":" + std::to_string(lineNumber) + ": " + p.text;
            // A failed parse hands back no actions, so half a script cannot be played by mistake;
            // the file name stays set.
            result.script.actions.clear();
            return result;
        }
    }
    return result;
}

InputScriptParse LoadInputScript(const std::string& path, const ScriptCommands& custom) {
    FileRead file = ReadCheckedFile(path, {"an input script", kMaxInputScriptBytes, "", ""});
    // With no text there is no line to point at, so the reader's own message is passed on
    // unchanged.
    if (!file.bytes) {
        InputScriptParse failed;
        failed.script.file = path;
        failed.error = file.error;
        return failed;
    }
    return ParseInputScript(*file.bytes, path, custom);
}

}  // namespace engine
