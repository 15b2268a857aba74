#include "content/menu_content.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "content/content_check.hpp"
#include "engine/canvas/sprite.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

namespace fs = std::filesystem;

const std::string kShipped = std::string(TANDEM_SOURCE_DIR) + "/content";

struct Loaded {
    std::optional<BoardContent> board;
    std::optional<MenuContent> menu;
    std::string error;
};

Loaded Load(engine::Engine& engine, const std::string& dir) {
    BoardContentLoad board = LoadBoardContent(engine, dir);
    if (!board.content) return {std::nullopt, std::nullopt, board.error};
    MenuContentLoad menu = LoadMenuContent(engine, dir, *board.content->languages);
    return {std::move(board.content), std::move(menu.content), menu.error};
}

// The pictures the code names, by file under images/, and where each ends up.
struct Picture {
    const char* file;
    engine::Sprite* (*of)(const Loaded&);
};
const Picture kPictures[] = {
    {"restart.png", [](const Loaded& l) { return l.board->kit->restartIcon.get(); }},
    {"lock.png", [](const Loaded& l) { return l.menu->lock.get(); }},
    {"palette.png", [](const Loaded& l) { return l.menu->palette.get(); }},
    {"splash/logo.png", [](const Loaded& l) { return l.menu->splashLogo.get(); }},
    {"splash/pawns.png", [](const Loaded& l) { return l.menu->splashPawns.get(); }},
};

// Start-up reads only the pictures' headers: each has its size, and its pixels come when first
// asked for.
TEST(MenuContent, PicturesAreSizedAtLoadAndDecodedWhenFirstShown) {
    engine::Engine engine;
    Loaded loaded = Load(engine, kShipped);
    ASSERT_TRUE(loaded.menu) << loaded.error;
    for (const Picture& p : kPictures) {
        engine::Sprite* sprite = p.of(loaded);
        ASSERT_NE(sprite, nullptr) << p.file;
        EXPECT_GT(sprite->width, 0) << p.file;
        EXPECT_GT(sprite->height, 0) << p.file;
        EXPECT_TRUE(sprite->pixels.empty()) << p.file << " was decoded at load";
        EXPECT_TRUE(sprite->hasPixels()) << p.file;
        EXPECT_EQ(sprite->pixels.size(), size_t(sprite->width) * sprite->height * 4) << p.file;
    }
}

// A copy of the shipped content with one picture replaced by `bytes`.
struct BrokenPicture {
    testing_support::TempDir dir;
    std::string path;
    BrokenPicture(const std::string& file, const std::function<std::string(std::string)>& change) {
        fs::copy(kShipped, dir.path, fs::copy_options::recursive);
        path = dir.File("images/" + file);
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << change(bytes);
    }
};

// A picture whose header is unreadable is refused at load with one line naming it; one whose
// data is cut behind a sound header loads, shows empty with one warning naming it, and the
// content check, which decodes everything, reports it.
TEST(MenuContent, BrokenPicturesAreRefusedAtLoadOrWhenShownAndByTheCheck) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.file);
        {
            BrokenPicture broken(p.file, [](std::string) { return std::string("not a picture"); });
            engine::Engine engine;
            Loaded loaded = Load(engine, broken.dir.path.string());
            EXPECT_FALSE(loaded.menu);
            EXPECT_EQ(loaded.error, broken.path + ": is not a PNG image");
        }
        BrokenPicture cut(p.file, [](std::string bytes) { return bytes.substr(0, 100); });
        engine::Engine engine;
        Loaded loaded = Load(engine, cut.dir.path.string());
        ASSERT_TRUE(loaded.menu) << loaded.error;
        engine::Sprite* sprite = p.of(loaded);
        ASSERT_NE(sprite, nullptr);
        {
            engine::LogCapture log;
            EXPECT_FALSE(sprite->hasPixels());
            EXPECT_FALSE(sprite->hasPixels());  // the decode is not tried again
            ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
            EXPECT_TRUE(log.Texts(engine::LogLevel::Warning)[0].starts_with(cut.path + ": "));
        }
        EXPECT_GT(sprite->width, 0);  // the size from the header stays for layout

        ContentReport report = CheckContent(cut.dir.path.string());
        int naming = 0;
        for (const std::string& line : report.problems)
            if (line.find(cut.path) != std::string::npos) ++naming;
        EXPECT_EQ(naming, 1);
        EXPECT_FALSE(report.Clean());
    }
}

}  // namespace
}  // namespace tandem
