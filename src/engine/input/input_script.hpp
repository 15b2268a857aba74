#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.hpp"
#include "engine/math/vector.hpp"

namespace engine {

// An input script: timed key and touch actions that drive a run (`--script FILE`), headless or
// in a window, exactly as a player's keyboard and mouse would.
//
// File format: one action a line; words separated by spaces or tabs; a `#` at the start of a
// line or after a space starts a comment; blank lines are skipped. Actions run in order, in the
// input poll of a frame, and every action up to the next wait runs in the same frame.
//
//   key K               K goes down in this frame and up in the next
//   keydown K           K goes down (and stays held)
//   keyup K             K goes up
//   touch down X Y [F]  a finger goes down at (X, Y)
//   touch move X Y [F]  it moves to (X, Y)
//   touch up X Y [F]    it goes up at (X, Y)
//   click X Y           the pointer goes down at (X, Y) in this frame and up there in the next
//   wait frames N       the next action runs N frames later (N a whole number, 0 or more)
//   wait seconds S      ... in the first frame at least S seconds later (S 0 or more) on the
//                       run's unscaled clock, which a paused game does not stop
//
// Seconds are the run's clock: in a window it is real time; a headless run (tests, tools) steps
// it 1/60 s a frame as fast as the frames go, so "wait seconds 2" is 120 frames there, the same
// moment of the game as two seconds in a window, reached sooner. Scripts that must agree frame
// for frame in both use "wait frames".
//
// Key names: A-Z, 0-9, Up, Down, Left, Right, Space, Enter, Escape, Backspace, Tab, Shift, Ctrl,
// F1-F12 (any case). X and Y are window pixels with the origin at the BOTTOM left (y grows
// upwards), as the game reads touches. Finger F 0 (the default) is the pointer, the mouse of the
// desktop, which is also the first touch; fingers 1 and up are further touches. Touches come
// from a touch screen (finger 0 too: a phone's first finger), clicks from the mouse, keys from
// the keyboard, as Input::lastDevice() tells.
//
// A backend may add commands of its own, see InputScriptPlayer::RegisterCommand; any other word
// is an error. Every run of the game, windowed or headless, takes the same two (RunScriptCommands):
//
//   screenshot FILE     write this frame as a PNG once it is drawn
//   quit                end the run after the next frame, as closing the window does
//
// Without a frame count of its own, a run ends one frame after its script's last action.
struct ScriptAction {
    enum class Kind {
        KeyPress,
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        Click,
        WaitFrames,
        WaitSeconds,
        Custom
    };

    Kind kind = Kind::KeyPress;
    int line = 0;  // 1-based line in the file
    Key key = Key::None;
    Vec2 position;
    int finger = 0;
    int frames = 0;
    double seconds = 0;
    std::string command;            // Custom: the command word
    std::vector<std::string> args;  // Custom: the words after it
};

struct InputScript {
    std::string file;  // as named to the parser, for messages
    std::vector<ScriptAction> actions;
};

// Checks the words after a custom command; returns the problem, or "" when they are fine.
using ScriptArgumentCheck = std::function<std::string(const std::vector<std::string>& args)>;
// The custom commands a parser accepts, by name, each with its check (which may be empty).
using ScriptCommands = std::map<std::string, ScriptArgumentCheck, std::less<>>;

struct InputScriptParse {
    InputScript script;
    std::string error;  // "FILE:LINE: problem", or empty when the script is sound
    bool ok() const { return error.empty(); }
};

// The commands every run adds to its scripts, with their checks: `screenshot FILE` (write the
// frame as a PNG once it is drawn) and `quit` (end the run as closing the window does). A run
// checks a script against these before it starts, windowed or headless alike.
const ScriptCommands& RunScriptCommands();

// Largest script file.
constexpr size_t kMaxInputScriptBytes = 4'000'000;

// Parses a whole script; stops at the first problem. Numbers are strict: waits from 0 to a day
// or 100 000 000 frames, coordinates within a million pixels, fingers 0 to 1000.
InputScriptParse ParseInputScript(std::string_view text, std::string_view file,
                                  const ScriptCommands& custom = {});
// Reads and parses a script file. A file that cannot be read, is not an ordinary file or is
// larger than kMaxInputScriptBytes is an error naming it.
InputScriptParse LoadInputScript(const std::string& path, const ScriptCommands& custom = {});

}  // namespace engine
