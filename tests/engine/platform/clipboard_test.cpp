/*
 * Checks that the engine's default clipboard has answered each request through its callback by the
 * time the answers are compared: nullopt before a text is set, then the newest text.
 */
#include "engine/platform/clipboard.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace engine {
namespace {

TEST(Clipboard, InMemoryGivesBackTheLastTextSet) {
    Engine engine;
    Clipboard& clipboard = engine.Get<Clipboard>();
    std::vector<std::optional<std::string>> answers;
    auto note = [&answers](std::optional<std::string> text) { answers.push_back(text); };
    clipboard.RequestText(note);
    clipboard.SetText("7ABC");
    clipboard.SetText("8XYZ");
    clipboard.RequestText(note);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, "8XYZ"}));
}

}  // namespace
}  // namespace engine
