/*
 * Opens an address in a new tab; window.open returns null under noopener even on success, so only
 * an exception counts as a refusal.
 */
#include "backend/web/browser_url_opener.hpp"

#include <emscripten.h>

#include "engine/log.hpp"

// clang-format off
EM_JS(int, tandem_open_url, (const char* url), {
    try { return window.open(UTF8ToString(url), "_blank", "noopener,noreferrer") ? 1 : 1; }
    catch (e) { return 0; }
});
// clang-format on

namespace engine {

bool BrowserUrlOpener::Launch(const std::string& url) {
    if (tandem_open_url(url.c_str())) return true;
    Log::Warning("the browser refused to open " + url);
    return false;
}

}  // namespace engine
