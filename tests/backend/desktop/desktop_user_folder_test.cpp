/*
 * Exercises the folder that keeps a player's levels as files, inside a temporary directory. The
 * fixture names a nested path without creating it, so the first write has to make the folders.
 * Tests then go through the folder's own calls and compare the results with the disk and the
 * captured warnings. The last test covers the default path, which depends on the environment.
 */
#include "backend/desktop/desktop_user_folder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "support/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

struct DesktopFolder : ::testing::Test {
    LogCapture log;
    testing_support::TempDir dir;
    // Built from the temporary directory, so it must be declared after it and before the folder
    // that takes it.
    fs::path levels = dir.path / "data" / "tandem" / "levels";
    DesktopUserFolder folder{levels.string()};
};

TEST_F(DesktopFolder, KeepsEachLevelAsItsPictureAndListsOnlyValidNames) {
    EXPECT_TRUE(folder.List().empty()) << "no folder yet is an empty one";
    EXPECT_TRUE(folder.Write("Spiral 2", Bytes("first")));
    EXPECT_TRUE(folder.Write("Spiral 2", Bytes("second")));
    EXPECT_TRUE(folder.Write("alpha", Bytes("a")));
    EXPECT_TRUE(fs::is_regular_file(levels / "Spiral 2.png"));
    EXPECT_EQ(folder.Read("Spiral 2"), Bytes("second"));
    // What else the folder holds is not the player's levels.
    std::ofstream(levels / "notes.txt") << "x";
    std::ofstream(levels / ".hidden.png") << "x";
    fs::create_directory(levels / "folder.png");
    // Capital S sorts before small a by byte value, so this order shows that the list ignores
    // case.
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"alpha", "Spiral 2"}));
    EXPECT_TRUE(folder.Remove("alpha"));
    EXPECT_FALSE(folder.Remove("alpha"));
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"Spiral 2"}));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(DesktopFolder, ANameNeverReachesOutsideTheFolder) {
    for (const char* name : {"../escape", "..", "/tmp/x", "a/b", ".hidden", "x.png", ""}) {
        EXPECT_FALSE(folder.Write(name, Bytes("x"))) << name;
        EXPECT_EQ(folder.Read(name), std::nullopt) << name;
        EXPECT_FALSE(folder.Remove(name)) << name;
    }
    // This is where "../escape" would land if the name were simply joined to the folder.
    EXPECT_FALSE(fs::exists(levels.parent_path() / "escape.png"));
    EXPECT_FALSE(fs::exists(levels)) << "a refused name makes nothing";
}

TEST_F(DesktopFolder, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(folder.Write("kept", Bytes("old")));
    // The temporary file cannot be made: a folder stands in its place.
    fs::create_directory(folder.PartialPathOf("kept"));
    // New bytes go to the temporary file first, so failing there leaves the level untouched. The
    // warning names the level's own file.
    EXPECT_FALSE(folder.Write("kept", Bytes("new")));
    EXPECT_EQ(folder.Read("kept"), Bytes("old"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{(levels / "kept.png").string() +
                                        ": cannot be written (Is a directory)"}));
}

TEST(DesktopFolderPath, FollowsXdgDataHomeElseTheHomeFolder) {
    const char* saved = getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text getenv returned; at the end the pointer is
    // only tested for null, to tell unset from empty.
    std::string restore = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(DesktopUserFolder::DefaultPath(), "/data/here/tandem/levels");
    // A relative value is ignored, and the path falls back to the home folder.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", getenv("HOME") ? getenv("HOME") : "/home/p", 1);
    EXPECT_EQ(DesktopUserFolder::DefaultPath(),
              std::string(getenv("HOME")) + "/.local/share/tandem/levels");
    if (saved)
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace engine
