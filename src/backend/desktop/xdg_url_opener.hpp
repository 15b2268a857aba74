#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/url_opener.hpp"

namespace engine {

// The desktop's opener: starts `program` (xdg-open) with the address as its one argument (an
// argument vector, never a shell), so nothing in the address is interpreted. Openers that have
// ended are reaped on later calls and when this goes, so none stays a zombie.
class XdgUrlOpener : public UrlOpener {
  public:
    explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~XdgUrlOpener() override;

  protected:
    bool Launch(const std::string& url) override;

  private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> started_;  // openers started and not yet seen to end
};

}  // namespace engine
