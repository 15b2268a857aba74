#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/subsystem.hpp"

namespace engine {

class Engine;
class HttpClient;

// Limits of one GET. The defaults suit a small JSON reply from a web service.
struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxBodyBytes = 64 * 1024;
};

// One GET in flight or finished. It is released (its transfer stopped and freed) when the last
// owner lets go of it, finished or not, so a waiting routine that ends takes its request along.
// A client's requests derive from it and finish it when their transfer ends.
class HttpRequest {
  public:
    virtual ~HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    const HttpLimits& limits() const { return limits_; }
    bool done() const { return done_; }
    // Finished without a usable answer: no connection, a time-out, an oversized body, a status
    // outside 200..299, an address that is not http or https.
    bool failed() const { return done_ && !error_.empty(); }
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    const std::string& body() const { return body_; }

  protected:
    HttpRequest(std::string url, const HttpLimits& limits);
    // Ends the request with the reply's status and body, or with `error` (the body is dropped).
    void Finish(long status, std::string body, std::string error);

  private:
    friend class HttpClient;

    std::string url_;
    HttpLimits limits_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
};

// Asynchronous HTTP GET. Nothing blocks: a backend's client advances its transfers once per
// frame, at the input stage, and a request is seen finished in the frame its last byte arrived.
// Only http and https addresses are fetched, redirects are not followed.
//
// The backend installs its client (`engine.Install<HttpClient>(...)`). A run without one (the
// headless tests) gets this class itself: every request fails at once, saying so.
class HttpClient : public Subsystem {
  public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `url`. The request may already be finished (failed) when the address is
    // refused or the transfer cannot start.
    std::shared_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits = {});
    // Requests started and not finished.
    virtual size_t inFlight() const { return 0; }
    // Transfers in flight are advanced every frame.
    double SecondsUntilDue() const override { return inFlight() > 0 ? 0 : kNeverDue; }

  protected:
    HttpClient() = default;
    // Starts the transfer of `url`, an http or https address.
    virtual std::shared_ptr<HttpRequest> Start(const std::string& url, const HttpLimits& limits);
    // A request that has failed with `error` before any transfer.
    static std::shared_ptr<HttpRequest> Failed(const std::string& url, const HttpLimits& limits,
                                               std::string error);
};

// True when `url` starts with "http://" or "https://" (letters of the scheme in any case) and
// has something after it.
bool IsHttpAddress(const std::string& url);

}  // namespace engine
