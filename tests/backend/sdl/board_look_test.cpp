// The board's look, drawn offscreen by the real game and judged by a few properties of the
// picture that show each feature (no stored image): each world's ground, the special cells told
// apart by shape, the pawns and their bond, and the celebration of a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "png_file.hpp"
#include "support/png_bytes.hpp"
#include "support/temp_dir.hpp"
#include "xvfb_run.hpp"

namespace engine {
namespace {

using testing::PngFile;
using Pixel = std::array<int, 4>;

const std::set<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

std::string Level(const std::string& name) {
    return std::string(TANDEM_SOURCE_DIR) + "/content/levels/" + name;
}

// A level picture drawn from text, one character a cell (the symbols of content/cells.json).
std::string WriteLevel(testing_support::TempDir& dir, const std::string& name,
                       const std::vector<std::string>& rows) {
    const std::map<char, std::array<uint8_t, 3>> colours = {
        {'.', {255, 255, 255}}, {'_', {0, 0, 0}},       {'R', {255, 0, 0}},   {'B', {0, 0, 255}},
        {'r', {255, 128, 128}}, {'b', {128, 128, 255}}, {'D', {160, 96, 32}}, {'S', {255, 224, 0}},
        {'F', {176, 176, 176}}, {'W', {64, 64, 64}}};
    std::vector<std::string> lines;
    for (const std::string& row : rows) {
        std::string line;
        for (char c : row) {
            auto rgb = colours.at(c);
            line += {char(rgb[0]), char(rgb[1]), char(rgb[2]), char(255)};
        }
        lines.push_back(line);
    }
    std::string file = dir.File(name + ".png");
    std::ofstream(file, std::ios::binary) << testing_support::PngBytes::File(
        uint32_t(rows[0].size()), uint32_t(rows.size()), 8, 6, lines);
    return file;
}

// A headless run of the game's own binary on one level; its screenshots read back.
std::vector<PngFile> Shots(testing_support::TempDir& dir, const std::string& level,
                           const std::string& window, const std::vector<std::string>& script) {
    std::string scriptFile = dir.File("run.script");
    std::ofstream out(scriptFile);
    std::vector<std::string> shots;
    for (const std::string& line : script) {
        if (line == "screenshot") {
            shots.push_back(dir.File("shot" + std::to_string(shots.size()) + ".png"));
            out << "screenshot " << shots.back() << "\n";
        } else {
            out << line << "\n";
        }
    }
    out << "quit\n";
    out.close();
    testing::Result r = testing::RunProgram({TANDEM_BINARY, "--headless", "--seed", "1", "--level",
                                             level, "--window", window, "--script", scriptFile},
                                            dir.path, kNoDisplay);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<PngFile> pictures;
    for (const std::string& shot : shots) {
        auto png = testing::ReadPng(shot);
        EXPECT_TRUE(png) << shot;
        if (png) pictures.push_back(*png);
    }
    return pictures;
}

// The board at rest: the entrance is over, nothing has moved yet.
PngFile Board(testing_support::TempDir& dir, const std::string& level,
              const std::string& window = "540x960") {
    auto shots = Shots(dir, level, window, {"wait seconds 3.5", "screenshot"});
    return shots.empty() ? PngFile{} : shots.front();
}

int Luminance(const Pixel& p) {
    return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
}

int Spread(const Pixel& p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
}

// Pixels of the board rather than of the sky: the sky is one colour along each row, as at the
// screen's left edge (which the board's margin keeps clear); HUD rows are left out.
std::vector<Pixel> BoardPixels(const PngFile& png) {
    std::vector<Pixel> board;
    for (int y = png.height / 5; y < png.height * 3 / 5; ++y) {
        Pixel sky = png.At(1, y);
        for (int x = 0; x < png.width; ++x) {
            Pixel p = png.At(x, y);
            int d = std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]);
            if (d > 36) board.push_back(p);
        }
    }
    return board;
}

double Share(const std::vector<Pixel>& pixels, const std::function<bool(const Pixel&)>& is) {
    if (pixels.empty()) return 0;
    return double(std::count_if(pixels.begin(), pixels.end(), is)) / double(pixels.size());
}

bool Green(const Pixel& p) {
    return p[1] > p[0] + 12 && p[1] > p[2] + 12;
}
bool Soil(const Pixel& p) {
    return p[0] > p[1] + 6 && p[1] > p[2] + 10 && p[0] < 190;
}
bool PaleBlue(const Pixel& p) {
    return p[2] > p[0] + 10 && p[1] > p[0] + 4 && p[0] > 140;
}
bool Grey(const Pixel& p) {
    return Spread(p) < 16 && Luminance(p) > 60;
}

// Each world is built of its own ground: grass on soil in the meadow, ice in the glacier,
// flagstones on darker mortar in the castle; each look is nearly absent from the others.
TEST(BoardLook, EachWorldHasItsOwnGround) {
    testing_support::TempDir dir;
    auto meadow = BoardPixels(Board(dir, Level("meadow/01.png")));
    auto glacier = BoardPixels(Board(dir, Level("glacier/01.png")));
    auto castle = BoardPixels(Board(dir, Level("castle/01.png")));
    ASSERT_GT(meadow.size(), 20000u);
    ASSERT_GT(glacier.size(), 20000u);
    ASSERT_GT(castle.size(), 20000u);

    EXPECT_GT(Share(meadow, Green), 0.4);
    // The tiles' sides show: soil under the turf.
    EXPECT_GT(Share(meadow, Soil), 0.03);
    EXPECT_LT(Share(glacier, Green), 0.02);
    EXPECT_LT(Share(castle, Green), 0.02);

    EXPECT_GT(Share(glacier, PaleBlue), 0.3);
    EXPECT_LT(Share(castle, PaleBlue), 0.1);
    EXPECT_LT(Share(meadow, PaleBlue), 0.1);

    EXPECT_GT(Share(castle, Grey), 0.45);
    EXPECT_LT(Share(glacier, Grey), Share(castle, Grey) / 2);
    // Mortar between the flagstones: a darker grey than the stones.
    auto mortar = [](const Pixel& p) { return Grey(p) && Luminance(p) < 140; };
    EXPECT_GT(Share(castle, mortar), 0.05);
    EXPECT_LT(Share(glacier, mortar), Share(castle, mortar) / 2);
}

// ---- Shapes: connected areas of one kind of pixel ---------------------------------------------

struct Blob {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    double fill() const { return double(count) / double(width() * height()); }
    bool Inside(const Blob& o) const {
        return left > o.left && right < o.right && top > o.top && bottom < o.bottom;
    }
};

// The blobs of the board's rows (below the HUD, above the controls).
std::vector<Blob> Blobs(const PngFile& png, const std::function<bool(const Pixel&)>& is,
                        int least = 12) {
    std::vector<char> seen(size_t(png.width * png.height), 0);
    std::vector<Blob> blobs;
    const int first = png.height / 5, last = png.height * 3 / 5;
    for (int y0 = first; y0 < last; ++y0)
        for (int x0 = 0; x0 < png.width; ++x0) {
            if (seen[size_t(y0 * png.width + x0)] || !is(png.At(x0, y0))) continue;
            Blob b;
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            seen[size_t(y0 * png.width + x0)] = 1;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                     std::max(b.bottom, y), b.count + 1};
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < first || nx >= png.width || ny >= last) continue;
                    char& s = seen[size_t(ny * png.width + nx)];
                    if (s || !is(png.At(nx, ny))) continue;
                    s = 1;
                    stack.push_back({nx, ny});
                }
            }
            if (b.count >= least) blobs.push_back(b);
        }
    return blobs;
}

bool StrongRed(const Pixel& p) {
    return p[0] > 150 && p[1] < 90 && p[2] < 90;
}
bool StrongBlue(const Pixel& p) {
    return p[2] > 150 && p[0] < 90 && p[1] < 130;
}

// The mark inside a goal's frame: the blob of its colour that lies within a larger one.
std::optional<Blob> InnerMark(const std::vector<Blob>& blobs) {
    for (const Blob& inner : blobs)
        for (const Blob& frame : blobs)
            if (&inner != &frame && inner.Inside(frame) && frame.count > inner.count) return inner;
    return std::nullopt;
}

// Special cells read by their shapes: the red goal's mark is round and the blue goal's a
// diamond, so they differ without their colours; the door is a row of bars; the switch's button
// glows; fragile ground shows dark cracks.
TEST(BoardLook, SpecialCellsAreToldApartByShape) {
    testing_support::TempDir dir;
    std::string level = WriteLevel(dir, "special", {"R.B..", ".....", "r.S.b", "F..D."});
    PngFile png = Board(dir, level, "780x1000");
    ASSERT_GT(png.width, 0);

    auto red = InnerMark(Blobs(png, StrongRed));
    auto blue = InnerMark(Blobs(png, StrongBlue));
    ASSERT_TRUE(red) << "no mark inside the red goal's frame";
    ASSERT_TRUE(blue) << "no mark inside the blue goal's frame";
    // A disc fills about pi/4 of its bounding box, a diamond half of it.
    EXPECT_GT(red->fill(), 0.68);
    EXPECT_LT(blue->fill(), 0.62);
    EXPECT_GT(red->fill() - blue->fill(), 0.12);

    // The door: across its middle, brown bars with light between them.
    auto brown = [](const Pixel& p) { return p[0] > p[1] + 25 && p[1] > p[2] + 20; };
    auto doors = Blobs(png, brown, 200);
    ASSERT_FALSE(doors.empty()) << "no door";
    const Blob& door = *std::max_element(
        doors.begin(), doors.end(), [](const Blob& a, const Blob& b) { return a.count < b.count; });
    int runs = 0;
    for (int y = door.top; y <= door.bottom; ++y) {
        int row = 0;
        bool inside = false;
        for (int x = door.left; x <= door.right; ++x) {
            bool b = brown(png.At(x, y));
            row += b && !inside;
            inside = b;
        }
        runs = std::max(runs, row);
    }
    EXPECT_GE(runs, 4) << "bars across the door";

    auto glowing = [](const Pixel& p) { return p[0] > 220 && p[1] > 190 && p[2] < 120; };
    EXPECT_FALSE(Blobs(png, glowing, 60).empty()) << "the switch's button";

    // The fragile cell lies one row below the red goal: dark, grey cracks there. Found from the
    // goal's mark, not from a fixed part of the picture, so that the controls and the framing
    // may move the board.
    const int markWidth = red->width(), markHeight = red->height();
    const int centre = (red->left + red->right) / 2;
    int cracks = 0;
    for (int yy = red->bottom + markHeight * 2; yy < red->bottom + markHeight * 4; ++yy)
        for (int x = centre - markWidth; x <= centre + markWidth; ++x) {
            if (x < 0 || yy < 0 || x >= png.width || yy >= png.height) continue;
            Pixel p = png.At(x, yy);
            cracks += Luminance(p) < 115 && Spread(p) < 30;
        }
    EXPECT_GT(cracks, 40) << "cracks on the fragile ground";
}

// The pawns are shaded blocks carrying their marks on top, they cast shadows on the ground, and
// the bond between them is a thick, shaded tube.
TEST(BoardLook, PawnsAndBondHaveThicknessAndShading) {
    testing_support::TempDir dir;
    std::string level = WriteLevel(dir, "pawns", {".....", ".R.B.", ".....", "r...b"});
    PngFile png = Board(dir, level, "780x1000");
    ASSERT_GT(png.width, 0);
    auto largest = [](std::vector<Blob> blobs) {
        return *std::max_element(blobs.begin(), blobs.end(),
                                 [](const Blob& a, const Blob& b) { return a.count < b.count; });
    };
    auto reds = Blobs(png, StrongRed, 200), blues = Blobs(png, StrongBlue, 200);
    ASSERT_FALSE(reds.empty());
    ASSERT_FALSE(blues.empty());
    Blob red = largest(reds), blue = largest(blues);
    // Lit top, shaded sides: the pawn's own colour in clearly different brightnesses.
    int darkest = 255, brightest = 0;
    for (int y = red.top; y <= red.bottom; ++y)
        for (int x = red.left; x <= red.right; ++x)
            if (Pixel p = png.At(x, y); StrongRed(p)) {
                darkest = std::min(darkest, p[0]);
                brightest = std::max(brightest, p[0]);
            }
    EXPECT_GT(brightest - darkest, 40);
    // The mark on top: a lighter red within the pawn.
    int mark = 0;
    for (int y = red.top; y <= red.bottom; ++y)
        for (int x = red.left; x <= red.right; ++x) {
            Pixel p = png.At(x, y);
            mark += p[0] > 230 && p[1] > 95 && p[1] < 200 && p[2] > 80 && p[2] < 200;
        }
    EXPECT_GT(mark, 30) << "the red pawn's mark";

    // The bond across the gap between the pawns: thick, and lighter along its sheen than at
    // its edges.
    int x = (red.right + blue.left) / 2;
    int top = -1, bottom = -1, dark = 255, light = 0;
    for (int y = std::min(red.top, blue.top); y <= std::max(red.bottom, blue.bottom); ++y) {
        Pixel p = png.At(x, y);
        if (Luminance(p) >= 120) continue;
        if (top < 0) top = y;
        bottom = y;
        dark = std::min(dark, Luminance(p));
        light = std::max(light, Luminance(p));
    }
    ASSERT_GE(top, 0) << "no bond between the pawns";
    EXPECT_GE(bottom - top + 1, 6) << "the bond's thickness";
    EXPECT_GT(light - dark, 15) << "the bond's shading";

    // A shadow on the ground beside each pawn: darker than the same ground further off.
    for (const Blob& pawn : {red, blue}) {
        int y = pawn.bottom + 2;
        Pixel near = png.At(pawn.left + pawn.width() / 3, y);
        Pixel far = png.At(pawn.left + pawn.width() / 2,
                           std::min(png.height - 1, y + 3 * pawn.height() / 2));
        EXPECT_LT(Luminance(near) + 15, Luminance(far)) << "no shadow by the pawn";
    }
}

// A win: the pawns hop, the goals light up and sparks of gold and the pawns' colours fly.
TEST(BoardLook, AWinIsCelebrated) {
    testing_support::TempDir dir;
    // Meadow 1 is won by B- then R- (A, then D).
    auto shots = Shots(dir, Level("meadow/01.png"), "540x960",
                       {"wait seconds 3.5", "key A", "wait seconds 0.8", "screenshot", "key D",
                        "wait frames 48", "screenshot", "wait frames 20", "screenshot"});
    ASSERT_EQ(shots.size(), 3u);
    const PngFile &before = shots[0], &hop = shots[1], &burst = shots[2];
    auto gold = [](const Pixel& p) { return p[0] > 200 && p[1] > 150 && p[2] < 110; };
    auto count = [](const PngFile& png, const std::function<bool(const Pixel&)>& is) {
        int n = 0;
        for (int y = png.height / 5; y < png.height * 3 / 5; ++y)
            for (int x = 0; x < png.width; ++x) n += is(png.At(x, y));
        return n;
    };
    EXPECT_EQ(count(before, gold), 0);
    EXPECT_GT(count(burst, gold), 12) << "gold sparks";
    // The glow: around the red goal the picture turns redder than it was before the win.
    int glow = 0;
    for (int y = hop.height / 5; y < hop.height * 3 / 5; ++y)
        for (int x = 0; x < hop.width; ++x) {
            Pixel a = before.At(x, y), b = hop.At(x, y);
            glow += b[0] > 240 && b[0] - b[2] > a[0] - a[2] + 30 && !StrongRed(b);
        }
    EXPECT_GT(glow, 300) << "the goals' glow";
    // Mid-hop the red pawn stands higher than once the hops are over.
    auto highest = [](const PngFile& png) {
        for (int y = png.height / 5; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x)
                if (StrongRed(png.At(x, y))) return y;
        return png.height;
    };
    auto settled = Shots(dir, Level("meadow/01.png"), "540x960",
                         {"wait seconds 3.5", "key A", "wait seconds 0.8", "key D",
                          "wait frames 110", "screenshot"});
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_LT(highest(hop) + 6, highest(settled[0])) << "the pawns hop";
}

}  // namespace
}  // namespace engine
