// Opening web addresses in the browser build: a new tab of the page's browser, with no way back
// to the game's page from it.
#include <emscripten.h>

#include "engine/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/platform/url_opener.hpp"

// clang-format off
EM_JS(int, tandem_open_url, (const char* url), {
    try { return window.open(UTF8ToString(url), "_blank", "noopener,noreferrer") ? 1 : 1; }
    catch (e) { return 0; }
});
// clang-format on

namespace engine {

void UrlOpener::ReapFinished() {}

bool UrlOpener::Open(const std::string& url) {
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F) {
            Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
            return false;
        }
    }
    if (!IsHttpAddress(url)) {
        Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    if (tandem_open_url(url.c_str())) return true;
    Log::Warning("the browser refused to open " + url);
    return false;
}

bool OpenURL(const std::string& url) {
    static UrlOpener opener;
    return opener.Open(url);
}

}  // namespace engine
