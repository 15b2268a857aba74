/*
 * Checks which names a player may give, then has a folder taken from a plain Engine write,
 * replace, list, read and remove by name, a bad or missing name giving false or nullopt.
 */
#include "engine/storage/user_folder.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"

namespace engine {
namespace {

TEST(UserFolder, NamesThePlayerMayGive) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The 40 and 41 letter names pin the longest valid length at 40. The NUL case passes its
    // length, 8, because a string built from the bare literal would stop at "nul".
    const std::vector<Case> cases = {
        {"Spiral", true},
        {"my level 2", true},
        {"a-b_c", true},
        {"_first", true},
        {"9", true},
        {std::string(40, 'x'), true},
        {"", false},
        {std::string(41, 'x'), false},
        {" leading space", false},
        {"-leading dash", false},
        {"..", false},
        {"../escape", false},
        {"a/b", false},
        {"a\\b", false},
        {"level.png", false},
        {"tab\there", false},
        {"new\nline", false},
        {std::string("nul\0byte", 8), false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UserFolder::IsValidName(c.name), c.valid) << c.name;
}

TEST(UserFolder, InMemoryKeepsWhatIsWrittenAndListsItSorted) {
    Engine engine;
    UserFolder& folder = engine.Get<UserFolder>();
    const std::vector<uint8_t> one = {1, 2, 3}, two = {9};
    EXPECT_TRUE(folder.Write("beta", one));
    EXPECT_TRUE(folder.Write("Alpha", two));
    EXPECT_TRUE(folder.Write("alpha", one));
    // Byte order puts "A" (0x41) before "a" (0x61), so names differing only in case stay two
    // entries, in an order unlike that of the writes.
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
    EXPECT_EQ(folder.Read("Alpha"), two);
    EXPECT_TRUE(folder.Write("Alpha", one)) << "a write replaces";
    EXPECT_EQ(folder.Read("Alpha"), one);

    EXPECT_FALSE(folder.Write("../beta", two));
    EXPECT_EQ(folder.Read("../beta"), std::nullopt);
    EXPECT_EQ(folder.Read("missing"), std::nullopt);
    EXPECT_TRUE(folder.Remove("beta"));
    // The first removal took the entry, so a second finds nothing.
    EXPECT_FALSE(folder.Remove("beta"));
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"Alpha", "alpha"}));
}

}  // namespace
}  // namespace engine
