#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_script.hpp"
#include "engine/input/input_source.hpp"

namespace engine {

class Engine;

// Plays an input script into a run, frame by frame: reach it with
// `engine.Get<InputScriptPlayer>()`, register any backend commands, then Load a file. It adds
// itself to the Input subsystem as a further source, so its events join the backend's in the
// same input stage, and the game cannot tell them from a player's.
//
// Timing: the first poll after a load runs the script's first actions. "wait frames N" resumes
// N polls (frames) later; "wait seconds S" resumes in the first frame whose unscaled time (the
// run's clock: real time in a window, fixed steps headless) is at least S seconds after the frame
// of the wait, so pausing the game's time does not stall a script. The second half of "key" and
// "click" is sent in the next frame, before that frame's own actions. Custom commands run in the
// input stage of their frame; a handler that needs the frame drawn (a screenshot) should note the
// request and act after rendering.
class InputScriptPlayer : public InputSource {
  public:
    using Handler = std::function<void(const std::vector<std::string>& args)>;

    explicit InputScriptPlayer(Engine& engine);
    ~InputScriptPlayer() override;

    // Adds a command the script may use, e.g. "screenshot". `check` validates its words when the
    // script is loaded (returns the problem or ""). Throws std::invalid_argument for a name
    // that is already a command.
    void RegisterCommand(std::string name, Handler handler, ScriptArgumentCheck check = {});

    // Reads and parses the file and starts it; returns the error ("FILE:LINE: problem") and
    // keeps what was playing when the script is not sound.
    std::string Load(const std::string& path);
    // Parses `text` as if it came from the file `file`, as Load does.
    std::string LoadText(std::string_view text, std::string_view file);
    void Play(InputScript script);

    // Every action has run and nothing is left to send.
    bool finished() const;
    // The line of the action that runs next (0 when finished).
    int currentLine() const;

    void Poll(std::vector<InputEvent>& events) override;
    // A script that waits frames, or has actions to send, is due in the next frame; one that
    // waits seconds, when they are over; a finished one, never.
    double SecondsUntilDue() const override;

  private:
    void Run(const ScriptAction& action, std::vector<InputEvent>& events);
    bool Waiting();

    Engine& engine_;
    ScriptCommands checks_;
    std::map<std::string, Handler, std::less<>> handlers_;
    InputScript script_;
    size_t next_ = 0;
    int framesLeft_ = 0;
    double resumeAt_ = -1;  // unscaled time; negative when not waiting for seconds
    std::vector<InputEvent> nextFrame_;
};

}  // namespace engine
