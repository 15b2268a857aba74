/*
 * Open checks an address and only then passes it to the virtual Launch, which here just warns and
 * returns false.
 */
#include "engine/platform/url_opener.hpp"

#include "engine/log.hpp"
#include "engine/net/http_client.hpp"

namespace engine {
namespace {

bool HasControlCharacters(const std::string& s) {
    // Unsigned matters here: as negative signed chars, UTF-8 bytes from 0x80 up would compare
    // below 0x20 and be refused.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

UrlOpener::UrlOpener(Engine& /*engine*/) {}

bool UrlOpener::Open(const std::string& url) {
    if (!IsHttpAddress(url) || HasControlCharacters(url)) {
        Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    return Launch(url);
}

bool UrlOpener::Launch(const std::string& url) {
    Log::Warning("cannot open " + url + ": this run has no browser to open it in");
    return false;
}

}  // namespace engine
