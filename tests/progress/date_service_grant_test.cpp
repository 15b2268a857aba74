#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/desktop/curl_http_client.hpp"
#include "progress/date_time_checker.hpp"
#include "progress/progress_fixture.hpp"
#include "support/loopback_http_server.hpp"

namespace tandem {
namespace {

using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;

// The whole special-date path: the real settings asset asks the date service on loopback and
// grants on a later frame.
struct SpecialDateService : testing::ProgressScene, ::testing::Test {
    LoopbackHttpServer server{[this](const std::string&) { return reply; }};
    HttpReply reply{200, R"({"day_of_year":46,"datetime":"2022-02-15T09:30:00+00:00"})"};

    SpecialDateService() {
        engine.Install<engine::HttpClient>(std::make_unique<engine::CurlHttpClient>());
        auto& day = Palette("Gift")->paletteData;
        day.specialDayNumber = 45;
        day.specialDayRange = 3;
        engine.Get<DateTimeChecker>().SetServiceAddress(server.Url("/api/ip"));
    }

    // Frames, with a little real time between them, until no request is in flight.
    void Answer() {
        for (int i = 0; i < 2000; ++i) {
            runner.AdvanceFrames(1);
            if (i > 2 && engine.Get<engine::HttpClient>().inFlight() == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        runner.AdvanceFrames(2);
    }
};

TEST_F(SpecialDateService, ADayInsideTheWindowGrantsThePaletteAndShowsOneMessage) {
    kit.userSettings->CheckSpecialColorRewards();
    EXPECT_FALSE(MessageShown());  // never in the frame of the request
    Answer();
    EXPECT_EQ(kit.userSettings->specialColors, std::vector<std::string>{"Gift"});
    EXPECT_TRUE(kit.userSettings->PaletteIsOwned("Gift"));
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(message, "New palette: \"Gift\"");
    Press();

    // The next start on the same day: nothing new, no message.
    kit.userSettings->CheckSpecialColorRewards();
    Answer();
    EXPECT_EQ(kit.userSettings->specialColors, std::vector<std::string>{"Gift"});
    EXPECT_FALSE(MessageShown());
}

TEST_F(SpecialDateService, UnusableAnswersGrantNothing) {
    const HttpReply replies[] = {
        {200, "not json"},
        {200, R"({"day_of_year":46})"},
        {200, R"({"day_of_year":46,"datetime":"20220215"})"},
        {500, R"({"day_of_year":46,"datetime":"2022-02-15"})", "text/html"},
        {200, std::string(10 * 1024 * 1024, '{')},
        {200, "", "", true},  // never answers: the request is released when the scene goes
    };
    for (const HttpReply& r : replies) {
        reply = r;
        kit.userSettings->CheckSpecialColorRewards();
        if (r.neverAnswer) {
            runner.AdvanceFrames(20);
        } else {
            Answer();
        }
        EXPECT_TRUE(kit.userSettings->specialColors.empty()) << r.body.substr(0, 40);
        EXPECT_FALSE(MessageShown());
    }
}

}  // namespace
}  // namespace tandem
