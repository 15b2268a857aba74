#include "progress/web_requests.hpp"

#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/net/http_client.hpp"

namespace tandem {

WebRequests& WebRequests::Init(engine::Engine& engine) {
    if (WebRequests* live = FindLive<WebRequests>(engine)) return *live;
    auto& runner = engine.CreateObject("Web Requests").AddComponent<WebRequests>();
    engine.Get<LiveComponent<WebRequests>>().Set(&runner);
    return runner;
}

void WebRequests::Get(engine::Engine& engine, const std::string& url, TextCallback onError,
                      TextCallback onSuccess) {
    Init(engine).StartRoutine(Request(engine, url, std::move(onError), std::move(onSuccess)));
}

engine::Routine WebRequests::Request(engine::Engine& engine, std::string url, TextCallback onError,
                                     TextCallback onSuccess) {
    // The request is owned by this routine alone: ending the routine releases it. (The wait
    // borrows it; a capture by value inside the awaited expression would be a temporary that
    // this compiler's coroutines mishandle.)
    std::shared_ptr<engine::HttpRequest> request = engine.Get<engine::HttpClient>().Get(url);
    const engine::HttpRequest* inFlight = request.get();
    std::function<bool()> finished = [inFlight] { return inFlight->done(); };
    co_await engine::Wait::Until(finished);
    if (request->failed()) {
        if (onError) onError(request->error());
    } else if (onSuccess) {
        onSuccess(request->body());
    }
}

}  // namespace tandem
