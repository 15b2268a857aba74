#pragma once

#include "engine/platform/url_opener.hpp"

namespace engine {

// Opening web addresses in the browser build: a new tab of the page's browser, with no way back
// to the game's page from it.
class BrowserUrlOpener : public UrlOpener {
  public:
    BrowserUrlOpener() = default;

  protected:
    bool Launch(const std::string& url) override;
};

}  // namespace engine
