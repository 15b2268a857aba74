/*
 * Answers HTTP requests one at a time on a thread of its own, so tests can use a real socket
 * without leaving the machine. The constructor binds and listens before it starts the thread, so
 * clients can connect as soon as the object exists. For each connection the thread reads the
 * request's head, records the path under the mutex, asks the handler and sends the reply. The
 * handler runs on that thread, so state it shares with a test needs its own protection.
 */
#include "support/loopback_http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {
namespace {

int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("bind");
    // Port 0 lets the system choose, so the real number exists only after bind and is read back
    // here.
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; the signal raised otherwise would end the test process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (a capped body): fine
        sent += size_t(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = BindLoopback(port_);
    listen(listener_, 16);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // The join comes before the closing: until the thread has ended it may still use the listener
    // or add to held_.
    thread_.join();
    for (int fd : held_) close(fd);
    close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

std::string LoopbackHttpServer::RefusingUrl() {
    int port = 0;
    int fd = BindLoopback(port);
    close(fd);  // bound but never listening, then freed: connecting is refused
    return "http://127.0.0.1:" + std::to_string(port) + "/api/ip";
}

void LoopbackHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms limit lets the loop look at stop_ even when nobody connects.
        if (poll(&p, 1, 20) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client >= 0) Answer(client);
    }
}

void LoopbackHttpServer::Answer(int client) {
    std::string request;
    char buffer[1024];
    // The head may arrive in pieces, so reading goes on until its blank line, the size limit, a
    // second of silence or a closed connection.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) break;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, size_t(n));
    }
    std::string path;
    // For "GET /api/ip HTTP/1.0" the spaces are at 3 and 11, which leaves the 7 characters
    // "/api/ip". A request without a space is recorded with an empty path.
    size_t first = request.find(' ');
    if (first != std::string::npos)
        path = request.substr(first + 1, request.find(' ', first + 1) - first - 1);
    {
        std::lock_guard lock(mutex_);
        paths_.push_back(path);
    }
    // Called after the lock is released, so a handler may itself ask for paths() without a
    // deadlock.
    HttpReply reply = handler_(path);
    if (reply.neverAnswer) {
        held_.push_back(client);
        return;
    }
    std::string head =
        "HTTP/1.0 " + std::to_string(reply.status) + " " + Reason(reply.status) +
        "\r\nContent-Type: " + reply.contentType +
        (reply.sendLength ? "\r\nContent-Length: " + std::to_string(reply.body.size())
                          : std::string()) +
        "\r\nConnection: close\r\n\r\n";
    SendAll(client, head + reply.body);
    close(client);
}

}  // namespace testing_support
