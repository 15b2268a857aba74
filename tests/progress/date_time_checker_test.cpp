/*
 * Checks the way from a date service's JSON reply to the day and year handed to a callback. The
 * parsing tests call the checker's static functions directly. The others run an engine with a real
 * curl client, mostly against a loopback server: Ask starts the request, and the answer can arrive
 * only while frames run. A request that fails there leaves the answer list empty, and where the
 * log is captured it must hold exactly one line.
 */
#include "progress/date_time_checker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/desktop/curl_http_client.hpp"
#include "backend/headless/headless_runner.hpp"
#include "core/live_component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/net/http_client.hpp"
#include "progress/web_requests.hpp"
#include "support/loopback_http_server.hpp"

namespace tandem {
namespace {

using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;

TEST(DateTimeChecker, ParseAcceptsOnlyAWellFormedReply) {
    // Refused cases leave day and year at 0, since they are compared only for accepted replies.
    struct Case {
        const char* body;
        bool ok;
        int day = 0, year = 0;
        std::string problem = "";  // checked when given
    };
    // Kept in a named string because a case stores only a pointer to its text; a temporary would
    // be gone before the loop reads it. 100000 open brackets go far past the limit of 64 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The day must be a whole number from 1 to 366, so both ends are accepted while 0 and 367 are
    // refused. The year is the four digits before the first dash: "0999" reads as 999, and "22" is
    // refused. The twenty-digit day does not fit in 64 bits and must be refused too, not wrapped
    // into range.
    const Case cases[] = {
        {R"({"day_of_year":45,"datetime":"2022-02-14T10:00:00+00:00","x":[1]})", true, 45, 2022},
        {R"({"day_of_year":1,"datetime":"0999-01-01"})", true, 1, 999},
        {R"({"day_of_year":366,"datetime":"2024-12-31"})", true, 366, 2024},
        {"<html><body>500 Internal Server Error</body></html>", false},
        {"", false, 0, 0,
         "it is not valid JSON at line 1, column 1: unexpected end of input; expected '[', '{', "
         "or a literal"},
        {deep.c_str(), false, 0, 0, "it is nested deeper than 64 levels of arrays and objects"},
        {R"({"datetime":"2022-02-14"})", false, 0, 0, "\"day_of_year\" is missing"},
        // The text the parser last read is not repeated: it may be anything.
        {"{\"day_of_year\":45,\"datetime\":\"2022-02-14\",\"\n\xff\":1", false, 0, 0,
         "it is not valid JSON at line 1, column 44: invalid string: control character U+000A "
         "(LF) must be escaped to \\u000A or \\n"},
        {"[45, \"2022-\"]", false},
        {R"({"day_of_year":45})", false, 0, 0, "\"datetime\" is missing"},
        {R"({"day_of_year":45,"datetime":"20220214"})", false},
        {R"({"day_of_year":45,"datetime":"22-02-14"})", false},
        {R"({"day_of_year":45,"datetime":"abcd-02-14"})", false},
        {R"({"day_of_year":45,"datetime":2022})", false},
        {R"({"day_of_year":"45","datetime":"2022-02-14"})", false},
        {R"({"day_of_year":45.5,"datetime":"2022-02-14"})", false},
        {R"({"day_of_year":0,"datetime":"2022-02-14"})", false},
        {R"({"day_of_year":367,"datetime":"2022-02-14"})", false},
        {R"({"day_of_year":-3,"datetime":"2022-02-14"})", false},
        {R"({"day_of_year":99999999999999999999,"datetime":"2022-02-14"})", false},
        {R"({"day_of_year":45,"datetime":"2022-02-14")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string problem;
        auto parsed = DateTimeChecker::Parse(c.body, &problem);
        // An assertion that stops the test, because the lines below read through `parsed`, which
        // must not be empty there.
        ASSERT_EQ(parsed.has_value(), c.ok) << problem;
        if (!c.ok) {
            // Every refusal has to give a reason, even where the case does not fix its wording.
            EXPECT_FALSE(problem.empty());
            if (!c.problem.empty()) {
                EXPECT_EQ(problem, c.problem);
            }
            continue;
        }
        EXPECT_EQ(parsed->dayOfYear, c.day);
        EXPECT_EQ(parsed->GetYear(), c.year);
    }
    // The year in the text is taken from the date string, not stored as a number.
    DateTimeChecker::DayOfYear day{45, "2022-02-14"};
    EXPECT_EQ(day.ToString(), "day of year: 45, Year: 2022");
}

TEST(DateTimeChecker, AnUnreadableReplyIsLoggedAndCallsNothing) {
    engine::LogCapture log;
    int calls = 0;
    EXPECT_FALSE(DateTimeChecker::UnpackingDayOfYear("not json", [&](int, int) { ++calls; }));
    EXPECT_EQ(calls, 0);
    // Stops here unless there is exactly one line, so the index below is valid.
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // The error is at column 2 because the "n" could still begin null; the "o" rules that out.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error)[0],
              "the date service's reply cannot be read: it is not valid JSON at line 1, column 2: "
              "invalid literal");
}

// A headless game whose date service is the loopback server.
struct DateServiceRun {
    engine::Engine engine;
    // Day and year of each answer, in the order the callbacks ran.
    std::vector<std::pair<int, int>> answers;
    // Counts the frames of the waiting loop only, not the closing one.
    int frames = 0;

    explicit DateServiceRun(const std::string& address) {
        engine.Install<engine::HttpClient>(std::make_unique<engine::CurlHttpClient>());
        engine.Get<DateTimeChecker>().SetServiceAddress(address);
    }

    void Ask() {
        // The callback keeps a pointer to this object, so the run must stay in place while a
        // request is open.
        engine.Get<DateTimeChecker>().GetDayOfYear(
            [this](int day, int year) { answers.emplace_back(day, year); });
    }
    // Frames with a little real time between them, until the runner has no request left.
    void RunUntilAnswered(double limit = 5) {
        // The limit is in seconds of real time, as the network does not follow the engine's clock.
        // Running out of it is not an error here; the tests notice by the missing answer.
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               limit) {
            engine.Frame(1.0f / 60);
            ++frames;
            // Nothing in flight during the first frames may only mean that the request has not
            // started, so at least three frames run before the loop can end.
            if (engine.Get<engine::HttpClient>().inFlight() == 0 && frames > 2) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame lets whatever waits on the finished request take the reply and call back.
        engine.Frame(1.0f / 60);
    }
};

TEST(DateTimeChecker, AsksTheServiceAndAnswersOnALaterFrame) {
    LoopbackHttpServer server([](const std::string&) {
        return HttpReply{200, R"({"day_of_year":45,"datetime":"2022-02-14T10:00:00"})"};
    });
    DateServiceRun run(server.Url("/api/ip"));
    run.Ask();
    // The answer must not come from inside the call that asks.
    EXPECT_TRUE(run.answers.empty());
    run.RunUntilAnswered();
    EXPECT_EQ(run.answers, (std::vector<std::pair<int, int>>{{45, 2022}}));
    EXPECT_EQ(server.paths(), std::vector<std::string>{"/api/ip"});
}

TEST(DateTimeChecker, BadAnswersGrantNothingAndFramesKeepComing) {
    struct Case {
        const char* name;
        HttpReply reply;
    };
    // The body sent with status 500 would parse well, so only its status can get it refused.
    const Case cases[] = {
        {"not JSON", {200, "hello"}},
        {"no datetime", {200, R"({"day_of_year":45})"}},
        {"datetime without a dash", {200, R"({"day_of_year":45,"datetime":"20220214"})"}},
        {"error page with status 500",
         {500, R"({"day_of_year":45,"datetime":"2022-02-14"})", "text/html"}},
        {"10 MB body", {200, std::string(10 * 1024 * 1024, ' ')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&](const std::string&) { return c.reply; });
        DateServiceRun run(server.Url("/api/ip"));
        // Opened after the server and engine are set up, so that only lines from the request
        // onward are counted.
        engine::LogCapture log;
        run.Ask();
        run.RunUntilAnswered();
        EXPECT_TRUE(run.answers.empty());
        EXPECT_GT(run.frames, 1);
        EXPECT_EQ(log.entries().size(), 1u);  // one line: the network error or the parse error
    }
}

TEST(DateTimeChecker, ARefusedConnectionIsAnOrdinaryLogLine) {
    DateServiceRun run(LoopbackHttpServer::RefusingUrl());
    engine::LogCapture log;
    run.Ask();
    run.RunUntilAnswered();
    EXPECT_TRUE(run.answers.empty());
    ASSERT_EQ(log.entries().size(), 1u);
    // Being offline is normal for a player, so it is logged as information and not as an error.
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Info);
}

TEST(DateTimeChecker, LeavingTheSceneEndsTheRequestWithoutAnswer) {
    // The last field makes the server hold the connection without replying, so the request is
    // still open when the scene goes.
    LoopbackHttpServer server([](const std::string&) { return HttpReply{200, "", "", true}; });
    DateServiceRun run(server.Url("/api/ip"));
    run.Ask();
    for (int i = 0; i < 30; ++i) run.engine.Frame(1.0f / 60);  // waits, frames keep coming
    // Checked before the object is destroyed, because the lookup's result is dereferenced below.
    ASSERT_NE(FindLive<WebRequests>(run.engine), nullptr);
    EXPECT_EQ(run.engine.Get<engine::HttpClient>().inFlight(), 1u);
    run.engine.Destroy(FindLive<WebRequests>(run.engine)->gameObject());
    // The checks follow one more frame, in which the destruction takes effect.
    run.engine.Frame(1.0f / 60);
    EXPECT_EQ(FindLive<WebRequests>(run.engine), nullptr);
    EXPECT_EQ(run.engine.Get<engine::HttpClient>().inFlight(), 0u);  // released with its routine
    EXPECT_TRUE(run.answers.empty());
}

TEST(DateTimeChecker, NoAddressMeansNoRequest) {
    // The server would record a stray request, but the checker is given an empty address.
    LoopbackHttpServer server([](const std::string&) { return HttpReply{200, "{}"}; });
    DateServiceRun run("");
    run.Ask();
    // With nothing in flight the loop ends at the third frame; the 0.2 seconds is only an upper
    // bound.
    run.RunUntilAnswered(0.2);
    EXPECT_TRUE(server.paths().empty());
    EXPECT_EQ(FindLive<WebRequests>(run.engine), nullptr);
}

}  // namespace
}  // namespace tandem
