#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    void* easy_ = nullptr;         // null while it waits for its first frame
    HttpLimits limits_;
    std::string url_;
    std::string body_;
    std::string error_;
    char errorBuffer_[256] = {};
    size_t maxBody_ = 0;
    bool overflow_ = false;
    bool done_ = false;
    long status_ = 0;
};

struct CurlLibrary;

// Asynchronous HTTP GET on libcurl's multi interface. Nothing blocks: the transfers advance
// once per frame, at the input stage, and a request is seen finished in the frame its last
// byte arrived. Only http and https addresses are fetched, redirects are not followed.
//
// libcurl (and the thirty-odd libraries it brings) is loaded with the first transfer, not with
// the program, and transfers start only once a frame has been drawn: a request made while the
// first screen is built waits for the next frame, so the first picture never waits for it. The
// library loads on a worker thread meanwhile, so no frame waits for that either. Without the
// library every request fails, with one warning.
class HttpClient : public Subsystem {
  public:
    explicit HttpClient(Engine& engine);
    // Loads `library` instead of the system's libcurl.
    HttpClient(Engine& engine, std::string library);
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
    bool LibrarySettled();
    void StartWaiting();
    void Start(HttpRequest& request);

    CURLM* multi_ = nullptr;
    std::set<HttpRequest*> active_;      // every request in the client's hands
    std::vector<HttpRequest*> waiting_;  // of those, the ones not started yet, oldest first
    bool framePassed_ = false;           // a frame has ended, so its picture is out
    std::string library_;                // empty: the system's libcurl
    std::shared_ptr<const CurlLibrary> curl_;
    struct Loading;  // the library loading on a worker thread
    std::shared_ptr<Loading> loading_;
    bool settled_ = false;  // the library has loaded, or could not be
};

// True when `url` starts with "http://" or "https://" (letters of the scheme in any case) and
// has something after it.
bool IsHttpAddress(const std::string& url);

}  // namespace engine
