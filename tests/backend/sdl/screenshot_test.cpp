/*
 * Checks how screenshots are written, where they go and what they are called. Pictures are written
 * with WritePng and read back through ReadPng, a separate decoder, so the pixels are compared and
 * not just the success flag. The pictures folder is worked out from an environment lookup and a
 * file reader passed in as functions, which keeps the tester's own settings out of the result.
 * Tests that touch the disk do so inside a temporary folder.
 */
#include "backend/sdl/screenshot.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "png_file.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test's files go into a folder of its own.
struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tandem-shot") {}
};

TEST(Screenshot, WritesThePictureAsAPngThatReadsBackTheSame) {
    TempDir dir;
    PixelImage image{3, 2, {}};
    // Six pixels fill the 3 by 2 picture, with red running 0, 40, 80, 120, 160, 200. As no two
    // pixels are alike and the channels differ, a flipped row or swapped red and blue would fail
    // the comparison.
    for (int i = 0; i < 6; ++i)
        image.rgba.insert(image.rgba.end(), {uint8_t(i * 40), 10, 200, 255});
    std::string error;
    fs::path file = dir.path / "shot.png";
    ASSERT_TRUE(WritePng(file, image, &error)) << error;
    auto png = testing::ReadPng(file.string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->rgba, image.rgba);
}

TEST(Screenshot, FailuresNameTheFileAndTheProblem) {
    TempDir dir;
    PixelImage image{1, 1, {0, 0, 0, 255}};
    std::string error;
    // The parent folder is left uncreated on purpose: WritePng must report it, not make it.
    fs::path missing = dir.path / "no-such-folder" / "shot.png";
    EXPECT_FALSE(WritePng(missing, image, &error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;

    // A picture without pixels must be refused, and the refusal must leave no file behind.
    PixelImage empty;
    EXPECT_FALSE(WritePng(dir.path / "empty.png", empty, &error));
    EXPECT_NE(error.find("empty.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir.path / "empty.png"));
}

TEST(Screenshot, PicturesFolderFollowsTheXdgRules) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::string userDirs;  // contents of ~/.config/user-dirs.dirs
        std::string expected;
    };
    // The cases run from the strongest source to the fallback: an absolute variable, then the
    // entry in user-dirs.dirs, then Pictures under HOME. An entry of just $HOME/ counts as
    // disabled, so with HOME at /h the answer is /h/Pictures and not /h.
    const Case cases[] = {
        {"the variable wins",
         {{"HOME", "/h"}, {"XDG_PICTURES_DIR", "/pics"}},
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/pics"},
        {"user-dirs with $HOME",
         {{"HOME", "/h"}},
         "# c\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/h/Bilder"},
        {"user-dirs absolute",
         {{"HOME", "/h"}},
         "XDG_PICTURES_DIR=\"/data/photos\"\n",
         "/data/photos"},
        {"disabled entry falls back",
         {{"HOME", "/h"}},
         "XDG_PICTURES_DIR=\"$HOME/\"\n",
         "/h/Pictures"},
        {"no user-dirs", {{"HOME", "/h"}}, "", "/h/Pictures"},
        {"a relative variable is ignored",
         {{"HOME", "/h"}, {"XDG_PICTURES_DIR", "pics"}},
         "",
         "/h/Pictures"},
    };
    for (const Case& c : cases) {
        fs::path readFrom;
        // Behaves like getenv, with a null pointer for an unset name. The returned pointer belongs
        // to the case's own map, which outlives the call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        auto read = [&](const fs::path& file) {
            readFrom = file;
            return c.userDirs;
        };
        EXPECT_EQ(PicturesFolder(env, read), fs::path(c.expected)) << c.what;
    }
    // The config folder comes from XDG_CONFIG_HOME when it is set.
    fs::path readFrom;
    // The returned folder is ignored, as only the path handed to the reader matters.
    // XDG_PICTURES_DIR is left unset because it would win over the file.
    PicturesFolder(
        [](const char* name) -> const char* {
            return std::string(name) == "HOME"              ? "/h"
                   : std::string(name) == "XDG_CONFIG_HOME" ? "/cfg"
                                                            : nullptr;
        },
        [&](const fs::path& file) {
            readFrom = file;
            return std::string();
        });
    EXPECT_EQ(readFrom, fs::path("/cfg/user-dirs.dirs"));
}

TEST(Screenshot, NewNamesNeverOverwriteEarlierShots) {
    TempDir dir;
    fs::path first = NewScreenshotPath(dir.path);
    EXPECT_EQ(first.parent_path(), dir.path);
    EXPECT_EQ(first.extension(), ".png");
    EXPECT_TRUE(first.filename().string().starts_with("tandem-"));
    // The temporary stream closes at the end of this statement, so the first name is taken on disk
    // before a second one is asked for.
    std::ofstream(first).put('x');
    fs::path second = NewScreenshotPath(dir.path);
    EXPECT_NE(second, first);
    // Asking for a name only yields a path; creating the file is left to the caller.
    EXPECT_FALSE(fs::exists(second));
}

}  // namespace
}  // namespace engine
