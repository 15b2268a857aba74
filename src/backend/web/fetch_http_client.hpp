#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/net/http_client.hpp"

namespace engine {

class FetchRequest;

// The HTTP client of the browser build, with the rules of the desktop's, on the page's fetch. A
// request's transfer lives in the page (by number); each frame's poll, at the input stage,
// collects the finished ones. The connection time-out cannot be told apart from the whole
// transfer's in a browser, so the request is aborted after the total time-out; an answer larger
// than the cap is refused (by its announced length when there is one, else by what arrives).
class FetchHttpClient : public HttpClient {
  public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;

    size_t inFlight() const override { return active_.size(); }
    void Poll();
    void OnStage(Stage stage) override;

  protected:
    std::shared_ptr<HttpRequest> Start(const std::string& url, const HttpLimits& limits) override;

  private:
    friend class FetchRequest;
    void Detach(FetchRequest& request);

    std::set<FetchRequest*> active_;
};

}  // namespace engine
