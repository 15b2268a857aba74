#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Runs web requests as frame routines. Its object, "Web Requests", lives in the scene that sent
// the first request and is not kept across scene loads: leaving the scene ends the requests in
// flight, and neither of their callbacks runs. The runner of a scene is found with
// FindLive<WebRequests>.
class WebRequests : public engine::Component {
  public:
    using TextCallback = std::function<void(const std::string&)>;

    // Makes sure a live runner exists in the current scene, and returns it.
    static WebRequests& Init(engine::Engine& engine);
    // GETs `url` across frames; `onSuccess` gets the body of a 2xx reply, `onError` the error
    // text of anything else (no connection, time-out, an error status, an oversized reply).
    // Both run on a later frame than the call. The request is released when it ends.
    static void Get(engine::Engine& engine, const std::string& url, TextCallback onError,
                    TextCallback onSuccess);

  private:
    static engine::Routine Request(engine::Engine& engine, std::string url, TextCallback onError,
                                   TextCallback onSuccess);
};

}  // namespace tandem
