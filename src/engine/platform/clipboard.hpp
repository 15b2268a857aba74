#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/subsystem.hpp"

namespace engine {

class Engine;

// The system clipboard's text: share codes go out through it and come back in.
//
// The backend installs the clipboard that reaches the system's (`engine.Install<Clipboard>(...)`).
// A run without one (headless, the tests) gets this class itself: a clipboard of its own that
// keeps the last text set for as long as the run lasts.
class Clipboard : public Subsystem {
  public:
    using TextDone = std::function<void(std::optional<std::string>)>;

    explicit Clipboard(Engine& engine);
    ~Clipboard() override = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    // Puts `text` on the clipboard (a failure is logged, never thrown).
    virtual void SetText(const std::string& text);
    // Asks for the clipboard's text. `done` gets it, or nothing when the clipboard holds no text
    // or it may not be read; it may be called before this returns or later, from a frame (the
    // browser's clipboard answers asynchronously), and is called exactly once.
    virtual void RequestText(TextDone done);

  protected:
    Clipboard() = default;

  private:
    std::optional<std::string> text_;
};

}  // namespace engine
