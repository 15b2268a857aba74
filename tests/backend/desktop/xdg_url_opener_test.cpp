/*
 * Runs XdgUrlOpener against a small shell script that records its arguments, then checks what the
 * script received or that it never ran. The opener is started without waiting for it to finish, so
 * the tests poll or pause before looking at the record.
 */
#include "backend/desktop/xdg_url_opener.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log.hpp"
#include "support/temp_dir.hpp"

namespace engine {
namespace {

// A stand-in opener that writes each of its arguments on its own line.
struct RecordingOpener {
    // Must stay first: members initialise in declaration order, and both paths below are built
    // from dir.
    testing_support::TempDir dir{"opener"};
    std::string script = dir.File("opener.sh");
    std::string record = dir.File("args.txt");

    RecordingOpener() {
        // The script writes to a .part file and renames it, so once the record exists it is
        // complete.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                              << record << ".part && mv " << record << ".part " << record << "\n";
        chmod(script.c_str(), 0755);
    }
    std::string Arguments() const {
        // Waits up to 500 × 5 ms, or 2.5 seconds; if no record appears, the result is an empty
        // string.
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST(XdgUrlOpener, PassesTheAddressAsOneUninterpretedArgument) {
    RecordingOpener recorder;
    XdgUrlOpener opener(recorder.script);
    std::string url = "https://example.test/a b;touch $(echo pwned)`id`&x=1|y";
    ASSERT_TRUE(opener.Open(url));
    EXPECT_EQ(recorder.Arguments(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(XdgUrlOpener, RefusesEverythingButHttpAndHttpsWithAWarning) {
    RecordingOpener recorder;
    XdgUrlOpener opener(recorder.script);
    // The last address has an accepted scheme and is refused for its line break.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "",
                            "mailto:someone@example.test", "https://a\nb"}) {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_FALSE(opener.Open(url));
        ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
        EXPECT_NE(log.Texts(LogLevel::Warning)[0].find(std::string("\"") + url + "\""),
                  std::string::npos);
    }
    // Gives a wrongly started script time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(recorder.record));
}

TEST(XdgUrlOpener, AMissingOpenerIsAWarningNotACrash) {
    XdgUrlOpener opener("/nonexistent/opener");
    LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.test/"));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace engine
