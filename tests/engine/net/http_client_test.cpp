#include "engine/net/http_client.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

TEST(HttpClient, KnowsHttpAddresses) {
    EXPECT_TRUE(IsHttpAddress("http://a"));
    EXPECT_TRUE(IsHttpAddress("HTTPS://a/b?c"));
    // A scheme alone is not enough: a host has to follow. The scheme ignores case but must match
    // in full, so "httpx" fails, and a leading space is not trimmed.
    EXPECT_FALSE(IsHttpAddress("https://"));
    EXPECT_FALSE(IsHttpAddress("httpx://a"));
    EXPECT_FALSE(IsHttpAddress(" http://a"));
    EXPECT_FALSE(IsHttpAddress("mailto:a@b"));
}

// A run whose backend installs no client: every request has failed by the time it is returned,
// saying why, and nothing is logged (the caller reports failures as it reports any other).
TEST(HttpClient, WithoutABackendClientRequestsFailAtOnce) {
    Engine engine;
    LogCapture log;
    auto request = engine.Get<HttpClient>().Get("https://example.test/api");
    EXPECT_TRUE(request->failed());
    EXPECT_NE(request->error().find("no HTTP client"), std::string::npos) << request->error();
    auto refused = engine.Get<HttpClient>().Get("file:///etc/passwd");
    EXPECT_NE(refused->error().find("refused address"), std::string::npos) << refused->error();
    EXPECT_EQ(engine.Get<HttpClient>().inFlight(), 0u);
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace engine
