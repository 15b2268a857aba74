/*
 * Checks which addresses the opener passes on to a backend's Launch and that each refusal returns
 * false and leaves one warning in the log.
 */
#include "engine/platform/url_opener.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// An opener that records what it was asked to launch.
class RecordingOpener : public UrlOpener {
  public:
    std::vector<std::string> launched;

  protected:
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return true;
    }
};

TEST(UrlOpener, HandsOnlyHttpAddressesToTheBackend) {
    RecordingOpener opener;
    LogCapture log;
    EXPECT_TRUE(opener.Open("https://example.test/a b"));
    // The last address has an accepted scheme and is refused for its line break, while the space
    // in the launched one does no harm.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "",
                            "mailto:someone@example.test", "https://a\nb"})
        EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_EQ(opener.launched, std::vector<std::string>{"https://example.test/a b"});
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 6u);
}

TEST(UrlOpener, WithoutABackendOpenerNothingOpensAndItSaysSo) {
    Engine engine;
    LogCapture log;
    EXPECT_FALSE(engine.Get<UrlOpener>().Open("https://example.test/"));
    // An assertion, not an expectation, because the next line reads element 0.
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Warning)[0].find("https://example.test/"), std::string::npos);
}

}  // namespace
}  // namespace engine
