#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/http_client.hpp"

typedef void CURLM;

namespace engine {

class CurlRequest;
struct CurlLibrary;

// The desktop's HTTP client: libcurl's multi interface, advanced once a frame at the input
// stage (see HttpClient for the rules every client keeps).
//
// libcurl (and the thirty-odd libraries it brings) is loaded with the first transfer, not with
// the program, and transfers start only once a frame has been drawn: a request made while the
// first screen is built waits for the next frame, so the first picture never waits for it. The
// library loads on a worker thread meanwhile, so no frame waits for that either. Without the
// library every request fails, with one warning.
class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient();
    // Loads `library` instead of the system's libcurl.
    explicit CurlHttpClient(std::string library);
    ~CurlHttpClient() override;

    size_t inFlight() const override { return active_.size(); }
    // Advances every transfer without waiting and finishes the completed ones.
    void Poll();

    void OnStage(Stage stage) override;

  protected:
    std::shared_ptr<HttpRequest> Start(const std::string& url, const HttpLimits& limits) override;

  private:
    friend class CurlRequest;
    void Detach(CurlRequest& request);
    bool LibrarySettled();
    void StartWaiting();
    void StartTransfer(CurlRequest& request);

    CURLM* multi_ = nullptr;
    std::set<CurlRequest*> active_;      // every request in the client's hands
    std::vector<CurlRequest*> waiting_;  // of those, the ones not started yet, oldest first
    bool framePassed_ = false;           // a frame has ended, so its picture is out
    std::string library_;                // empty: the system's libcurl
    std::shared_ptr<const CurlLibrary> curl_;
    struct Loading;  // the library loading on a worker thread
    std::shared_ptr<Loading> loading_;
    bool settled_ = false;  // the library has loaded, or could not be
};

}  // namespace engine
