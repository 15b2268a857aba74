#pragma once

#include <string>

namespace engine {

// Opens web addresses in the desktop's browser. Only http and https addresses are opened; any
// other is refused with a warning naming it. The opener program gets the address as its one
// argument (an argument vector, never a shell), so nothing in the address is interpreted.
class UrlOpener {
  public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    // True when the opener was started (not whether a browser appeared).
    bool Open(const std::string& url);

  private:
    void ReapFinished();

    std::string program_;
};

// The opener the game uses (xdg-open).
bool OpenURL(const std::string& url);

}  // namespace engine
