// The parts of an HTTP request that are the same in every build: which addresses are fetched
// and how a request ends. The transfers themselves are the build's part: http_client.cpp on the
// desktop (libcurl, loaded at run time).
#include <algorithm>
#include <cctype>

#include "engine/net/http_client.hpp"

namespace engine {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool IsHttpAddress(const std::string& url) {
    std::string head = Lower(url.substr(0, 8));
    if (head.rfind("http://", 0) == 0) return url.size() > 7;
    if (head.rfind("https://", 0) == 0) return url.size() > 8;
    return false;
}

HttpRequest::~HttpRequest() {
    if (owner_) owner_->Detach(*this);
}

void HttpRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();
}

}  // namespace engine
