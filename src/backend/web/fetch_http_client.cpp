/*
 * Runs the game's HTTP requests on the page's fetch and collects their results by polling. Start
 * gets a number from the page, which keeps an abort controller under it in `live` while the
 * transfer runs and the outcome in `done` afterwards. Poll copies finished outcomes into C++
 * strings, detaches the request and then finishes it. active_ holds plain pointers, so a request
 * destroyed early detaches itself, which also aborts its transfer.
 */
#include "backend/web/fetch_http_client.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// clang-format off
EM_JS(int, tandem_fetch_start, (const char* url, int timeoutMs, int maxBytes), {
    const T = Module.tandemFetch || (Module.tandemFetch = {next: 1, done: new Map(), live: new Map()});
    const id = T.next++;
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    T.live.set(id, abort);
    const finish = (status, body, error) => {
        clearTimeout(timer);
        if (!T.live.delete(id)) return;  // released meanwhile
        T.done.set(id, {status, body, error});
    };
    fetch(UTF8ToString(url), {signal: abort.signal, redirect: "error", cache: "no-store"})
        .then(async (response) => {
            const length = Number(response.headers.get("Content-Length") || "0");
            if (length > maxBytes) { abort.abort(); return finish(response.status, "", "answer larger than " + maxBytes + " bytes"); }
            const reader = response.body.getReader();
            const parts = [];
            let size = 0;
            for (;;) {
                const part = await reader.read();
                if (part.done) break;
                const value = part.value;
                // The announced length can be missing, or count compressed bytes, so what arrives
                // is counted too: with a cap of 100, two chunks of 60 stop at 120, before the
                // second is kept.
                size += value.length;
                if (size > maxBytes) { abort.abort(); return finish(response.status, "", "answer larger than " + maxBytes + " bytes"); }
                parts.push(value);
            }
            const all = new Uint8Array(size);
            let at = 0;
            for (const p of parts) { all.set(p, at); at += p.length; }
            const body = new TextDecoder().decode(all);
            if (response.status < 200 || response.status > 299) return finish(response.status, "", "HTTP status " + response.status);
            finish(response.status, body, "");
        })
        .catch((e) => finish(0, "", abort.signal.aborted ? "timed out or aborted" : String(e && e.message || e)));
    return id;
});
// 0 while running; else 1 and the status, body and error (new C strings) in `out`.
EM_JS(int, tandem_fetch_take, (int id, int* out), {
    const T = Module.tandemFetch;
    const r = T && T.done.get(id);
    if (!r) return 0;
    T.done.delete(id);
    const text = (s) => { const n = lengthBytesUTF8(s) + 1; const p = _malloc(n); stringToUTF8(s, p, n); return p; };
    HEAP32[(out >> 2) + 0] = r.status;
    HEAP32[(out >> 2) + 1] = text(r.body);
    HEAP32[(out >> 2) + 2] = text(r.error);
    return 1;
});
// The number leaves `live` before the abort, so the rejected fetch's finish returns early and
// stores no outcome that nobody would take.
EM_JS(void, tandem_fetch_release, (int id), {
    const T = Module.tandemFetch;
    if (!T) return;
    const abort = T.live.get(id);
    if (abort) { T.live.delete(id); abort.abort(); }
    T.done.delete(id);
});
// clang-format on

namespace engine {
namespace {

// Copies a string the page allocated and frees it; a zero pointer gives an empty string.
std::string Take(int pointer) {
    char* text = reinterpret_cast<char*>(static_cast<intptr_t>(pointer));
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

// A request whose transfer is the page's fetch number `id`.
class FetchRequest : public HttpRequest {
  public:
    FetchRequest(const std::string& url, const HttpLimits& limits) : HttpRequest(url, limits) {}
    ~FetchRequest() override {
        if (owner_) owner_->Detach(*this);
    }
    using HttpRequest::Finish;

    FetchHttpClient* owner_ = nullptr;  // while the transfer is in the client's hands
    int id_ = 0;                        // 0 once the page has let go of it
};

FetchHttpClient::~FetchHttpClient() {
    // Walks a copy, because Detach erases from active_ during the loop.
    for (FetchRequest* request : std::vector<FetchRequest*>(active_.begin(), active_.end())) {
        Detach(*request);
        request->Finish(0, "", "the HTTP client was shut down");
    }
}

// Clearing owner_ keeps the request's destructor from detaching it a second time.
void FetchHttpClient::Detach(FetchRequest& request) {
    if (request.id_) tandem_fetch_release(request.id_);
    request.id_ = 0;
    request.owner_ = nullptr;
    active_.erase(&request);
}

std::shared_ptr<HttpRequest> FetchHttpClient::Start(const std::string& url,
                                                    const HttpLimits& limits) {
    auto request = std::make_shared<FetchRequest>(url, limits);
    // The cap is held to 1 << 30 so that it fits an int: a limit of 3 GiB is passed on as 1 GiB.
    request->id_ = tandem_fetch_start(url.c_str(), int(limits.totalTimeoutMs),
                                      int(std::min<size_t>(limits.maxBodyBytes, 1 << 30)));
    request->owner_ = this;
    // The client does not own the request; the returned shared_ptr does.
    active_.insert(request.get());
    return request;
}

void FetchHttpClient::Poll() {
    for (FetchRequest* request : std::vector<FetchRequest*>(active_.begin(), active_.end())) {
        int out[3] = {0, 0, 0};
        if (!tandem_fetch_take(request->id_, out)) continue;
        std::string body = Take(out[1]);
        std::string error = Take(out[2]);
        // The page dropped this outcome when it was taken, so a zero id makes Detach skip the
        // release.
        request->id_ = 0;
        Detach(*request);
        // Finish runs once the request is off the list, so inFlight no longer counts it. A 404
        // gives status 404, an empty body and the error "HTTP status 404" followed by the address
        // in brackets.
        request->Finish(out[0], std::move(body),
                        error.empty() ? "" : error + " (" + request->url() + ")");
    }
}

void FetchHttpClient::OnStage(Stage stage) {
    if (stage == Stage::Input) Poll();
}

}  // namespace engine
