/*
 * Fetches web pages through a libcurl that is opened at run time, without blocking the frame loop.
 * Start only queues a request; once a first Render stage has passed, Poll, called in each Input
 * stage, has the library loaded on a thread, turns queued requests into transfers, moves them
 * along and finishes those that are done. A request is in active_ from Start until Detach, and
 * also in waiting_ until its transfer begins. Request and client point at each other without
 * owning, so whichever goes first must call Detach.
 */
#include "backend/desktop/curl_http_client.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/log.hpp"

namespace engine {

// The few libcurl functions the client calls, found in the library loaded at run time (the
// header gives their types; the program does not link against libcurl).
struct CurlLibrary {
    // In a table returned by OpenCurl each of these is set, so the client calls them without
    // testing for null. A function added here also needs its Resolve line there.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

namespace {

// The names Debian gives libcurl's run-time library: built on OpenSSL, or on GnuTLS.
constexpr const char* kSystemLibraries[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

template <typename F>
bool Resolve(void* library, const char* name, F& function, std::string* missing) {
    function = reinterpret_cast<F>(dlsym(library, name));
    // Keeps the first name that was not found; later failures do not replace it.
    if (!function && missing->empty()) *missing = name;
    return function != nullptr;
}

// Opens one of `names` and finds every function; null with the reason otherwise. The library
// stays loaded for the rest of the process: the TLS libraries under it register exit handlers.
std::shared_ptr<const CurlLibrary> OpenCurl(const std::vector<std::string>& names,
                                            std::string* why) {
    void* library = nullptr;
    for (const std::string& name : names) {
        library = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library) break;
        const char* error = dlerror();
        // Only the first failure is kept, so with both system names absent the warning speaks of
        // libcurl.so.4. The text is cleared again if the library opens and is complete.
        if (why->empty()) *why = error ? error : name + " cannot be loaded";
    }
    if (!library) return nullptr;
    auto curl = std::make_shared<CurlLibrary>();
    std::string missing;
    Resolve(library, "curl_global_init", curl->global_init, &missing);
    Resolve(library, "curl_global_cleanup", curl->global_cleanup, &missing);
    Resolve(library, "curl_multi_init", curl->multi_init, &missing);
    Resolve(library, "curl_multi_cleanup", curl->multi_cleanup, &missing);
    Resolve(library, "curl_multi_add_handle", curl->multi_add_handle, &missing);
    Resolve(library, "curl_multi_remove_handle", curl->multi_remove_handle, &missing);
    Resolve(library, "curl_multi_perform", curl->multi_perform, &missing);
    Resolve(library, "curl_multi_info_read", curl->multi_info_read, &missing);
    Resolve(library, "curl_easy_init", curl->easy_init, &missing);
    Resolve(library, "curl_easy_cleanup", curl->easy_cleanup, &missing);
    Resolve(library, "curl_easy_setopt", curl->easy_setopt, &missing);
    Resolve(library, "curl_easy_getinfo", curl->easy_getinfo, &missing);
    Resolve(library, "curl_easy_strerror", curl->easy_strerror, &missing);
    if (!missing.empty()) {
        *why = "the library has no " + missing;
        return nullptr;
    }
    why->clear();
    return curl;
}

}  // namespace

// A request whose transfer is libcurl's.
class CurlRequest : public HttpRequest {
  public:
    CurlRequest(const std::string& url, const HttpLimits& limits) : HttpRequest(url, limits) {}
    ~CurlRequest() override {
        // A caller may drop a request in mid-transfer. libcurl still holds pointers to this object
        // and its error buffer, so the transfer has to be removed before the memory goes.
        if (owner_) owner_->Detach(*this);
    }
    using HttpRequest::Finish;

    CurlHttpClient* owner_ = nullptr;  // while the transfer is in the client's hands
    CURL* easy_ = nullptr;             // null while it waits for its first frame
    std::string received_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    bool overflow_ = false;
};

struct CurlHttpClient::Loading {
    std::thread thread;
    // The loading thread writes curl and problem before it sets this; the client reads them only
    // after seeing it set or after joining the thread.
    std::atomic<bool> done{false};
    std::shared_ptr<const CurlLibrary> curl;  // null when it could not be loaded or started
    std::string problem;                      // then, the warning
};

CurlHttpClient::CurlHttpClient() = default;

// A library named here replaces both system names instead of being tried ahead of them.
CurlHttpClient::CurlHttpClient(std::string library) : library_(std::move(library)) {}

CurlHttpClient::~CurlHttpClient() {
    // Requests still held elsewhere end as failed, with their transfers freed now.
    for (CurlRequest* request : std::vector<CurlRequest*>(active_.begin(), active_.end())) {
        // Detach erases from active_, which is why the loop walks a copy of it.
        Detach(*request);
        request->Finish(0, "", "the HTTP client was shut down");
    }
    if (loading_) {
        loading_->thread.join();  // a load begun in the last frames: a few milliseconds
        // Taken over even though no request will use it, so that the thread's global_init is
        // matched by the global_cleanup below.
        curl_ = loading_->curl;
    }
    if (!curl_) return;
    // The order matters to libcurl: the easy handles are gone by now, then comes the multi handle,
    // and the global cleanup is last.
    if (multi_) curl_->multi_cleanup(multi_);
    curl_->global_cleanup();
}

// Returns false while the library is still loading and true once the outcome is known, good or
// bad. The first call starts the thread and a later one collects its result, so Poll just asks
// again on the next frame. A failure is settled too: it is warned about once, never retried, and
// leaves multi_ null, which makes StartTransfer fail each request.
bool CurlHttpClient::LibrarySettled() {
    if (settled_) return true;
    if (!loading_) {
        std::vector<std::string> names(std::begin(kSystemLibraries), std::end(kSystemLibraries));
        if (!library_.empty()) names = {library_};
        loading_ = std::make_shared<Loading>();
        // The thread gets a plain pointer, so loading_ must not be released before the thread is
        // joined.
        loading_->thread = std::thread([loading = loading_.get(), names] {
            std::string why;
            loading->curl = OpenCurl(names, &why);
            if (!loading->curl) {
                loading->problem = "no HTTP library (" + why + "): web requests fail";
            } else if (loading->curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                loading->curl.reset();
                loading->problem = "cannot start the HTTP library: web requests fail";
            }
            loading->done.store(true, std::memory_order_release);
        });
        return false;
    }
    if (!loading_->done.load(std::memory_order_acquire)) return false;
    loading_->thread.join();
    curl_ = loading_->curl;
    std::string problem = loading_->problem;
    loading_.reset();
    settled_ = true;
    if (curl_) multi_ = curl_->multi_init();
    if (curl_ && !multi_) problem = "cannot start the HTTP library: web requests fail";
    if (!problem.empty()) Log::Warning(problem);
    return true;
}

// Cuts all ties between client and request, and works at any point of a request's life: one that
// is still waiting has no easy handle and merely leaves the two lists. The handle must leave the
// multi handle before it is cleaned up.
void CurlHttpClient::Detach(CurlRequest& request) {
    if (CURL* easy = request.easy_) {
        if (multi_) curl_->multi_remove_handle(multi_, easy);
        curl_->easy_cleanup(easy);
    }
    request.easy_ = nullptr;
    request.owner_ = nullptr;
    active_.erase(&request);
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &request), waiting_.end());
}

std::shared_ptr<HttpRequest> CurlHttpClient::Start(const std::string& url,
                                                   const HttpLimits& limits) {
    auto request = std::make_shared<CurlRequest>(url, limits);
    request->owner_ = this;
    // Nothing is sent yet, so even a request that is bound to fail is finished from a later Poll
    // and not inside this call.
    active_.insert(request.get());
    waiting_.push_back(request.get());
    return request;
}

void CurlHttpClient::StartWaiting() {
    std::vector<CurlRequest*> starting;
    // StartTransfer may call Detach, which edits waiting_, so the loop runs over a list of its
    // own.
    starting.swap(waiting_);
    for (CurlRequest* request : starting) StartTransfer(*request);
}

void CurlHttpClient::StartTransfer(CurlRequest& request) {
    const std::string& url = request.url();
    if (!multi_) {
        Detach(request);
        request.Finish(0, "", "no HTTP library to fetch " + url);
        return;
    }
    CURL* easy = curl_->easy_init();
    if (!easy) {
        Detach(request);
        request.Finish(0, "", "cannot start an HTTP transfer for " + url);
        return;
    }
    const HttpLimits& limits = request.limits();
    // A variadic function converts nothing to the type libcurl expects, hence the 0L and 1L and
    // the curl_off_t cast. Redirects are not followed, so a 302 reply ends in Poll as an error.
    // CURLOPT_PRIVATE is how Poll gets from a finished handle back to its request.
    auto set = curl_->easy_setopt;
    set(easy, CURLOPT_URL, url.c_str());
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_FOLLOWLOCATION, 0L);
    set(easy, CURLOPT_NOSIGNAL, 1L);
    set(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    set(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    set(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    set(easy, CURLOPT_ERRORBUFFER, request.errorBuffer_);
    set(easy, CURLOPT_PRIVATE, &request);
    set(easy, CURLOPT_WRITEDATA, &request);
    // The body arrives in pieces; a reply past the cap stops the transfer (libcurl then reports
    // a write error, which Poll names as an oversized reply).
    using Write = size_t (*)(char*, size_t, size_t, void*);
    // Stored as a plain function pointer first, since a lambda object cannot go through the
    // variadic call. With a cap of 1000 bytes and 900 received, a piece of 100 is accepted, while
    // one of 200 is dropped whole and ends the transfer.
    Write write = [](char* data, size_t size, size_t count, void* user) {
        auto* req = static_cast<CurlRequest*>(user);
        size_t n = size * count;
        if (req->received_.size() + n > req->limits().maxBodyBytes) {
            req->overflow_ = true;
            return size_t(0);
        }
        req->received_.append(data, n);
        return n;
    };
    set(easy, CURLOPT_WRITEFUNCTION, write);
    if (curl_->multi_add_handle(multi_, easy) != CURLM_OK) {
        // easy_ is not set yet, so Detach will not free this handle and it has to be cleaned up
        // here.
        curl_->easy_cleanup(easy);
        Detach(request);
        request.Finish(0, "", "cannot start an HTTP transfer for " + url);
        return;
    }
    request.easy_ = easy;
}

void CurlHttpClient::Poll() {
    if (!framePassed_) return;
    if (!waiting_.empty()) {
        // While the library loads, requests stay queued and there is no transfer to drive.
        if (!LibrarySettled()) return;
        StartWaiting();
    }
    if (!multi_ || active_.empty()) return;
    int running = 0;
    // Does what can be done now without waiting for the network; finished transfers are then read
    // from the message queue, not from the running count.
    curl_->multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        CurlRequest* request = nullptr;
        curl_->easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        if (!request) continue;
        long status = 0;
        curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Tested first because libcurl's own text for a stopped write would not mention the size.
        // After that a transfer error outranks the status, and only 200 to 299 counts as success.
        if (request->overflow_ || code == CURLE_FILESIZE_EXCEEDED)
            error = "the reply is larger than " + std::to_string(request->limits().maxBodyBytes) +
                    " bytes";
        else if (code != CURLE_OK)
            error = request->errorBuffer_[0] ? request->errorBuffer_ : curl_->easy_strerror(code);
        else if (status < 200 || status > 299)
            error = "HTTP status " + std::to_string(status);
        // Removing the handle makes msg invalid, so the code, status and error text were all
        // copied out before this.
        Detach(*request);
        request->Finish(status, std::move(request->received_),
                        error.empty() ? "" : error + " (" + request->url() + ")");
    }
}

void CurlHttpClient::OnStage(Stage stage) {
    // Requests that Poll completes therefore finish in the Input stage.
    if (stage == Stage::Input) Poll();
    if (stage == Stage::Render) framePassed_ = true;
}

}  // namespace engine
