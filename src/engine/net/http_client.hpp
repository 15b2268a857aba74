#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "engine/subsystem.hpp"

typedef void CURLM;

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
class HttpRequest {
  public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    // Finished without a usable answer: no connection, a time-out, an oversized body, a status
    // outside 200..299, an address that is not http or https.
    bool failed() const { return done_ && !error_.empty(); }
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    const std::string& body() const { return body_; }

  private:
    friend class HttpClient;
    HttpRequest() = default;
    void Finish(std::string error);

    HttpClient* owner_ = nullptr;  // while the transfer is in the client's hands
    void* easy_ = nullptr;
    std::string url_;
    std::string body_;
    std::string error_;
    char errorBuffer_[256] = {};
    size_t maxBody_ = 0;
    bool overflow_ = false;
    bool done_ = false;
    long status_ = 0;
};

// Asynchronous HTTP GET on libcurl's multi interface. Nothing blocks: the transfers advance
// once per frame, at the input stage, and a request is seen finished in the frame its last
// byte arrived. Only http and https addresses are fetched, redirects are not followed.
class HttpClient : public Subsystem {
  public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `url`. The request may already be finished (failed) when the address is
    // refused or the transfer cannot start.
    std::shared_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits = {});

    // Advances every transfer without waiting and finishes the completed ones.
    void Poll();
    size_t inFlight() const { return active_.size(); }

    void OnStage(Stage stage) override;

  private:
    friend class HttpRequest;
    void Detach(HttpRequest& request);

    CURLM* multi_ = nullptr;
    std::set<HttpRequest*> active_;
};

// True when `url` starts with "http://" or "https://" (letters of the scheme in any case) and
// has something after it.
bool IsHttpAddress(const std::string& url);

}  // namespace engine
