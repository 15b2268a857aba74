#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// What the server answers to one request.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool neverAnswer = false;  // keep the connection open and say nothing
    bool sendLength = true;    // false: no Content-Length, the body ends when the server closes
};

// A tiny HTTP/1.0 server on 127.0.0.1 at a port the system picks, serving from its own thread
// until it goes. `handler` gets the request's path and returns the reply; the paths asked for
// are kept in order.
class LoopbackHttpServer {
  public:
    using Handler = std::function<HttpReply(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path = "") const;
    std::vector<std::string> paths() const;

    // An address on loopback where nothing listens (connections are refused).
    static std::string RefusingUrl();

  private:
    void Serve();
    void Answer(int client);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;  // connections kept open by neverAnswer
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

}  // namespace testing_support
