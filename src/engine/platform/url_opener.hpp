#pragma once

#include <string>

#include "engine/subsystem.hpp"

namespace engine {

class Engine;

// Opens web addresses in the player's browser. Only http and https addresses without control
// characters are opened; any other is refused with a warning naming it.
//
// The backend installs the opener that reaches the browser (`engine.Install<UrlOpener>(...)`).
// A run without one (the headless tests) gets this class itself, which opens nothing and says so.
class UrlOpener : public Subsystem {
  public:
    explicit UrlOpener(Engine& engine);
    ~UrlOpener() override = default;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // True when the browser was asked to open `url` (not whether a page appeared).
    bool Open(const std::string& url);

  protected:
    UrlOpener() = default;
    // Hands a checked address to the browser; false, after a warning, when that failed.
    virtual bool Launch(const std::string& url);
};

}  // namespace engine
