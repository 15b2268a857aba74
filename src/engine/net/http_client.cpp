#include "engine/net/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "engine/log.hpp"

namespace engine {

HttpClient::HttpClient(Engine& /*engine*/) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        Log::Error("cannot start the HTTP library: every request will fail");
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Requests still held elsewhere end as failed, with their transfers freed now.
    for (HttpRequest* request : std::vector<HttpRequest*>(active_.begin(), active_.end())) {
        Detach(*request);
        request->Finish("the HTTP client was shut down");
    }
    if (multi_) curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpClient::Detach(HttpRequest& request) {
    auto* easy = static_cast<CURL*>(request.easy_);
    if (easy) {
        if (multi_) curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    request.easy_ = nullptr;
    request.owner_ = nullptr;
    active_.erase(&request);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpLimits limits) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->url_ = url;
    request->maxBody_ = limits.maxBodyBytes;
    if (!IsHttpAddress(url)) {
        request->Finish("refused address (only http and https are fetched): " + url);
        return request;
    }
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Finish("cannot start an HTTP transfer for " + url);
        return request;
    }
    HttpRequest* r = request.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r);
    // The body arrives in pieces; a reply past the cap stops the transfer (libcurl then reports
    // a write error, which Poll names as an oversized reply).
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) {
            auto* req = static_cast<HttpRequest*>(user);
            size_t n = size * count;
            if (req->body_.size() + n > req->maxBody_) {
                req->overflow_ = true;
                return size_t(0);
            }
            req->body_.append(data, n);
            return n;
        });
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->Finish("cannot start an HTTP transfer for " + url);
        return request;
    }
    r->easy_ = easy;
    r->owner_ = this;
    active_.insert(r);
    return request;
}

void HttpClient::Poll() {
    if (!multi_ || active_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        if (!request) continue;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->status_ = status;
        std::string error;
        if (request->overflow_ || code == CURLE_FILESIZE_EXCEEDED)
            error = "the reply is larger than " + std::to_string(request->maxBody_) + " bytes";
        else if (code != CURLE_OK)
            error = request->errorBuffer_[0] ? request->errorBuffer_ : curl_easy_strerror(code);
        else if (status < 200 || status > 299)
            error = "HTTP status " + std::to_string(status);
        Detach(*request);
        request->Finish(error.empty() ? "" : error + " (" + request->url_ + ")");
    }
}

void HttpClient::OnStage(Stage stage) {
    if (stage == Stage::Input) Poll();
}

}  // namespace engine
