/*
 * Runs the desktop HTTP client against a small server on the loopback address, checking replies,
 * failures, lifetimes and a missing library. A request is asked for with Get and then moves on
 * only as engine frames run, so most tests pump frames until it is done and then read its status,
 * body or error. The engine owns the client, while the test owns the request, and either may go
 * first. Servers are declared before the engine, so they are still there when the client is
 * destroyed.
 */
#include "backend/desktop/curl_http_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "support/loopback_http_server.hpp"

namespace engine {
namespace {

using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;

// The client the desktop installs.
HttpClient& Curl(Engine& engine) {
    return engine.Install<HttpClient>(std::make_unique<CurlHttpClient>());
}

// Runs frames (with a little real time between them) until the request is done or `limit`
// real seconds have passed; returns the number of frames run.
int RunUntilDone(Engine& engine, const HttpRequest& request, double limit = 5) {
    // The limit is measured in real time because the transfer is real, while the 1/60 passed to a
    // frame is only a number. Running out of time is not reported, so callers check the request
    // themselves.
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!request.done() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               limit) {
        engine.Frame(1.0f / 60);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

TEST(CurlHttpClient, FetchesTheBodyOfASuccessfulReply) {
    // Echoes the path in the body, so one comparison proves both that the path arrived and that
    // the body came back whole.
    LoopbackHttpServer server([](const std::string& path) {
        return HttpReply{200, "{\"path\":\"" + path + "\"}"};
    });
    Engine engine;
    HttpClient& client = Curl(engine);
    auto request = client.Get(server.Url("/api/ip"));
    EXPECT_FALSE(request->done());  // never answered within the call
    RunUntilDone(engine, *request);
    ASSERT_TRUE(request->done());
    EXPECT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), "{\"path\":\"/api/ip\"}");
    // The finished request is still held here, so it is being done, not being released, that takes
    // it out of the count.
    EXPECT_EQ(client.inFlight(), 0u);
}

// A reply or limit that must end in failure, with a piece of the error text to look for.
struct FailureCase {
    const char* name;
    HttpReply reply;
    HttpLimits limits;
    const char* errorPart;
};

TEST(CurlHttpClient, EveryUnusableReplyEndsAsAFailureWithNoBody) {
    HttpLimits quick;
    // Ends the case without an answer after 0.3 seconds, well inside the five that RunUntilDone
    // waits.
    quick.totalTimeoutMs = 300;
    // The two oversized bodies differ in whether their length is announced: without that, 200 *
    // 1024 = 204800 bytes pass the cap of 65536 only as they arrive. The text "imed out" leaves
    // off its first letter to match either capitalisation.
    const FailureCase cases[] = {
        {"server error page", {500, "<html>oops</html>", "text/html"}, {}, "HTTP status 500"},
        {"not found", {404, "{\"day_of_year\":45}"}, {}, "HTTP status 404"},
        {"body over the cap, announced",
         {200, std::string(10 * 1024 * 1024, 'x')},
         {},
         "larger than 65536 bytes"},
        {"body over the cap, unannounced",
         {200, std::string(200 * 1024, 'x'), "application/json", false, false},
         {},
         "larger than 65536 bytes"},
        {"never answers", {200, "", "", true}, quick, "imed out"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&](const std::string&) { return c.reply; });
        Engine engine;
        HttpClient& client = Curl(engine);
        auto request = client.Get(server.Url("/api/ip"), c.limits);
        RunUntilDone(engine, *request);
        ASSERT_TRUE(request->done());
        EXPECT_TRUE(request->failed());
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        // The 404 case sends well-formed JSON, which must not reach a caller who looks only at the
        // body.
        EXPECT_TRUE(request->body().empty());
    }
}

TEST(CurlHttpClient, RefusedConnectionsAndForeignSchemesFail) {
    Engine engine;
    HttpClient& client = Curl(engine);
    auto refused = client.Get(LoopbackHttpServer::RefusingUrl());
    RunUntilDone(engine, *refused);
    EXPECT_TRUE(refused->failed());

    // No frame runs between Get and the checks, so the address itself is refused. The list
    // includes an empty address and one without a host.
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "http://", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        auto request = client.Get(url);
        EXPECT_TRUE(request->failed());  // at once, nothing was sent
        EXPECT_NE(request->error().find("refused address"), std::string::npos);
    }
}

TEST(CurlHttpClient, DroppingARequestInFlightReleasesIt) {
    LoopbackHttpServer server([](const std::string&) { return HttpReply{200, "", "", true}; });
    Engine engine;
    HttpClient& client = Curl(engine);
    auto request = client.Get(server.Url("/api/ip"));
    // The server never answers, so after these frames the transfer is still open when its request
    // is dropped.
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(client.inFlight(), 1u);
    // This is the test's only hold on the request, and the count must fall at once, without
    // another frame.
    request.reset();
    EXPECT_EQ(client.inFlight(), 0u);
    engine.Frame(1.0f / 60);  // polling after the release touches nothing freed
}

TEST(CurlHttpClient, ARequestOutlivingTheClientEndsAsFailed) {
    LoopbackHttpServer server([](const std::string&) { return HttpReply{200, "", "", true}; });
    // Declared outside the block so that it outlives the engine and the client, which are
    // destroyed at the closing brace. No frame runs afterwards, so the failure has to be set
    // during that destruction.
    std::shared_ptr<HttpRequest> request;
    {
        Engine engine;
        HttpClient& client = Curl(engine);
        request = client.Get(server.Url("/api/ip"));
        engine.Frame(1.0f / 60);
    }
    EXPECT_TRUE(request->failed());
}

TEST(CurlHttpClient, TransfersStartOnlyOnceAFrameHasEnded) {
    LoopbackHttpServer server([](const std::string&) { return HttpReply{200, "{}"}; });
    Engine engine;
    HttpClient& client = Curl(engine);
    // Asked for while the first screen is built: nothing is sent during that frame.
    auto request = client.Get(server.Url("/first"));
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(server.paths().empty());
    // A request counts as in flight from the moment it is asked for, even though the server has
    // seen nothing yet.
    EXPECT_EQ(client.inFlight(), 1u);
    RunUntilDone(engine, *request);
    EXPECT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(server.paths(), std::vector<std::string>{"/first"});
    // Later requests start in the next frame's input stage.
    auto later = client.Get(server.Url("/later"));
    RunUntilDone(engine, *later);
    EXPECT_FALSE(later->failed()) << later->error();
}

TEST(CurlHttpClient, WithoutTheLibraryEveryRequestFailsAfterOneWarning) {
    LoopbackHttpServer server([](const std::string&) { return HttpReply{200, "{}"}; });
    Engine engine;
    HttpClient& client =
        engine.Install<HttpClient>(std::make_unique<CurlHttpClient>("libtandem-no-such-curl.so.4"));
    // Capturing starts after the client is made, so the one warning expected below comes from its
    // use, not from its construction.
    LogCapture log;
    auto first = client.Get(server.Url("/a"));
    auto second = client.Get(server.Url("/b"));
    RunUntilDone(engine, *first);
    // Asked for once the library is known to be missing, to show that a later request fails too
    // and adds no second warning.
    auto third = client.Get(server.Url("/c"));
    RunUntilDone(engine, *third);
    for (const auto* request : {first.get(), second.get(), third.get()}) {
        EXPECT_TRUE(request->failed());
        EXPECT_NE(request->error().find("no HTTP library"), std::string::npos) << request->error();
    }
    EXPECT_EQ(client.inFlight(), 0u);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log.entries()[0].text.find("libtandem-no-such-curl.so.4"), std::string::npos)
        << log.entries()[0].text;
    EXPECT_TRUE(server.paths().empty());
}

}  // namespace
}  // namespace engine
