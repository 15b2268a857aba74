// The parts of HTTP requests that are the same in every build: which addresses are fetched and
// how a request ends. The transfers themselves are the backend's part.
#include "engine/net/http_client.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool IsHttpAddress(const std::string& url) {
    // Eight characters cover the longer scheme prefix; a shorter address just yields a shorter
    // head. The size checks below refuse a bare scheme.
    std::string head = Lower(url.substr(0, 8));
    if (head.rfind("http://", 0) == 0) return url.size() > 7;
    if (head.rfind("https://", 0) == 0) return url.size() > 8;
    return false;
}

HttpRequest::HttpRequest(std::string url, const HttpLimits& limits)
    : url_(std::move(url)), limits_(limits) {}

void HttpRequest::Finish(long status, std::string body, std::string error) {
    done_ = true;
    status_ = status;
    error_ = std::move(error);
    // Tests error_, since the parameter has been moved from. The status is kept even when the body
    // is dropped.
    body_ = error_.empty() ? std::move(body) : std::string();
}

HttpClient::HttpClient(Engine& /*engine*/) {}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpLimits limits) {
    // Get is not virtual, so a client overriding Start receives through it only addresses that
    // passed this check.
    if (!IsHttpAddress(url))
        return Failed(url, limits, "refused address (only http and https are fetched): " + url);
    return Start(url, limits);
}

std::shared_ptr<HttpRequest> HttpClient::Start(const std::string& url, const HttpLimits& limits) {
    return Failed(url, limits, "no HTTP client in this run to fetch " + url);
}

std::shared_ptr<HttpRequest> HttpClient::Failed(const std::string& url, const HttpLimits& limits,
                                                std::string error) {
    // std::make_shared could not reach the protected constructor; this class can, as a friend.
    std::shared_ptr<HttpRequest> request(new HttpRequest(url, limits));
    // Finished before it is returned, so the caller sees done() at once; failed() also needs a
    // non-empty error.
    request->Finish(0, "", std::move(error));
    return request;
}

}  // namespace engine
