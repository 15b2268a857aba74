/*
 * Tests the PNG reading behind level images and larger pictures, from bytes in memory and from
 * paths on disk. PngBytes assembles files from raw chunk data, which allows headers and lengths an
 * ordinary encoder would not write, and the fuzz corpus supplies two more. DecodeLevelPng and
 * LoadLevelPng are held to the tight limits of a level, DecodePng and ReadPngSize to the wider
 * ones of a picture. The expected errors consist of the given name or path, a colon and one
 * problem, and they are compared in full.
 */
#include "content/level_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/png_bytes.hpp"
#include "support/temp_dir.hpp"

namespace tandem {
namespace {

using testing_support::PngBytes;

// Builds a string from byte values and keeps zeros, where a string made from a plain literal would
// end at the first one. Values above 127 keep their bit pattern through the cast, so 255 becomes
// the byte 0xff.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// Every colour type and depth a PNG may have comes out as the exact 8-bit RGBA it stands for.
TEST(LevelPng, ReadsEveryColourTypeExactly) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<uint8_t> rgba;  // the first two pixels
    };
    // Two entries of three bytes each: index 0 is red and index 1 blue.
    const std::string palette = Bytes({255, 0, 0, 0, 0, 255});
    // Depths below 8 pack pixels from the high bits down and are scaled to the full range. At one
    // bit 0x40 is 0 then 1, giving 0 and 255; at four bits 0x1f is 1 then 15, and times 17 that is
    // 17 and 255; at two bits 0x10 picks palette entries 0 and 1. The tRNS chunk holds a single
    // alpha, 7 for entry 0, and entries past its end are opaque. A 16-bit channel is exact when
    // its two bytes are equal: 128, 128 is 128 * 257 and comes out as 128.
    const Case cases[] = {
        {"grey 8",
         PngBytes::File(2, 1, 8, 0, {Bytes({0, 200})}),
         {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey 1", PngBytes::File(2, 1, 1, 0, {Bytes({0x40})}), {0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey 4",
         PngBytes::File(2, 1, 4, 0, {Bytes({0x1f})}),
         {17, 17, 17, 255, 255, 255, 255, 255}},
        {"grey and alpha",
         PngBytes::File(2, 1, 8, 4, {Bytes({9, 0, 255, 128})}),
         {9, 9, 9, 0, 255, 255, 255, 128}},
        {"palette",
         PngBytes::File(2, 1, 8, 3, {Bytes({1, 0})}, {{"PLTE", palette}}),
         {0, 0, 255, 255, 255, 0, 0, 255}},
        {"palette 2-bit with transparency",
         PngBytes::File(2, 1, 2, 3, {Bytes({0x10})}, {{"PLTE", palette}, {"tRNS", Bytes({7})}}),
         {255, 0, 0, 7, 0, 0, 255, 255}},
        {"rgb",
         PngBytes::File(2, 1, 8, 2, {Bytes({1, 2, 3, 4, 5, 6})}),
         {1, 2, 3, 255, 4, 5, 6, 255}},
        {"rgba 16 with exact 8-bit values",
         PngBytes::File(2, 1, 16, 6,
                        {Bytes({255, 255, 0, 0, 1, 1, 255, 255, 0, 0, 0, 0, 0, 0, 128, 128})}),
         {255, 0, 1, 255, 0, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        ImageLoad load = DecodeLevelPng(c.file, c.name);
        // This has to be an ASSERT, because the lines after it dereference the image.
        ASSERT_TRUE(load.image) << c.name << ": " << load.error;
        EXPECT_EQ(load.image->width, 2) << c.name;
        std::vector<uint8_t> first(load.image->pixels.begin(), load.image->pixels.begin() + 8);
        EXPECT_EQ(first, c.rgba) << c.name;
    }
}

// A file of the fuzz targets' corpus.
std::string Corpus(const std::string& name) {
    // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
    // reads as an empty string, which then shows up as "is not a PNG image" in place of the
    // expected problem.
    std::ifstream in(std::string(TANDEM_SOURCE_DIR) + "/tests/fuzz/corpus/" + name,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 8 KB that inflate to 8 MB of image data for a picture of one pixel.
std::string Bomb() {
    return Corpus("level_png/bomb_1x1_inflating_to_8MB.png");
}

// Damaged or hostile files are refused from their header, before anything is decoded.
TEST(LevelPng, RefusesBadFilesWithOneLine) {
    // The signature followed by a bare header makes a file that ends right there. Where such a
    // file is refused for its size or type, the header was judged before the lack of image data.
    const std::string sig(PngBytes::kSignature);
    const std::string ok = PngBytes::File(1, 1, 8, 6, {Bytes({255, 255, 255, 255})});
    const std::string huge =
        sig + PngBytes::Header(100000, 100000, 8, 6) + PngBytes::Chunk("IEND", "");
    const std::string wide = sig + PngBytes::Header(65, 2, 8, 6);
    // 0x7fffffff is the largest width PNG permits, so it is refused as too large for a board,
    // while 0x80000000 in the table is refused as out of range.
    const std::string bomb = sig + PngBytes::Header(0x7fffffff, 1, 8, 6);
    struct Case {
        const char* name;
        std::string file;
        // What follows "level.png: " in the error. Empty marks a case for which neither success
        // nor failure is demanded.
        std::string problem;
    };
    // Signature and header take 33 bytes, so a cut at 20 lands inside the header. Dropping the
    // last 20 bytes removes the 12-byte end chunk and 8 bytes of the chunk before it. The 600 MB
    // case declares 600,000,000 bytes and has four behind the chunk type. In the last case the
    // channel is 0x1234, which lies between 0x1212 and 0x1313, the 16-bit forms of 0x12 and 0x13,
    // and so matches no 8-bit value.
    const Case cases[] = {
        {"empty", "", "is not a PNG image"},
        {"text", "hello", "is not a PNG image"},
        {"signature only", sig, "is not a readable PNG image (its header is missing or damaged)"},
        {"header cut short", ok.substr(0, 20),
         "is not a readable PNG image (its header is missing or damaged)"},
        {"huge declared size", huge,
         "is 100000 x 100000 cells, larger than the largest board of 64 x 64"},
        {"one side too long", wide, "is 65 x 2 cells, larger than the largest board of 64 x 64"},
        {"width past 2^31", sig + PngBytes::Header(0x80000000u, 1, 8, 6),
         "is not a readable PNG image (its size is out of range)"},
        {"bomb header", bomb, "is 2147483647 x 1 cells, larger than the largest board of 64 x 64"},
        {"no pixels", sig + PngBytes::Header(0, 4, 8, 6), "has no pixels"},
        {"colour type 5", sig + PngBytes::Header(1, 1, 8, 5),
         "is not a readable PNG image (colour type 5 does not exist)"},
        {"16-bit palette", sig + PngBytes::Header(1, 1, 16, 3),
         "is not a readable PNG image (16-bit channels do not exist for colour type 3)"},
        {"interlace 2", sig + PngBytes::Header(1, 1, 8, 6, 2),
         "is not a readable PNG image (unknown compression, filter or interlace method)"},
        {"data cut short", ok.substr(0, ok.size() - 20),
         "is not a readable PNG image (a part of it runs past the end of the file)"},
        {"chunk declaring 600 MB",
         sig + PngBytes::Header(8, 8, 8, 2) + PngBytes::BigEndian(600'000'000) + "IDATdata",
         "is not a readable PNG image (a part of it runs past the end of the file)"},
        {"data inflating to 8 MB for one pixel", Bomb(),
         "is not a readable PNG image (it holds more image data than its size needs)"},
        // The decoder gave no reason for this one (and the message was made from a null).
        {"data the decoder refuses without a reason",
         Corpus("picture/crash_inflater_gave_no_reason.png"),
         "is not a readable PNG image (its image data cannot be decoded)"},
        {"no data", sig + PngBytes::Header(1, 1, 8, 6) + PngBytes::Chunk("IEND", ""),
         "is not a readable PNG image (it holds no image data)"},
        {"palette index past the palette",
         PngBytes::File(1, 1, 8, 3, {Bytes({9})}, {{"PLTE", Bytes({1, 2, 3})}}), ""},
        {"16-bit colour between two 8-bit ones", PngBytes::File(1, 1, 16, 0, {Bytes({0x12, 0x34})}),
         "has 16-bit colours with no exact 8-bit value (save it with 8-bit channels)"},
    };
    for (const Case& c : cases) {
        ImageLoad load = DecodeLevelPng(c.file, "level.png");
        if (c.problem.empty()) continue;  // only required not to crash
        EXPECT_FALSE(load.image) << c.name;
        EXPECT_EQ(load.error, "level.png: " + c.problem) << c.name;
    }
}

// The kind of file is judged before its content: /dev/zero never comes to an end, so reading it
// whole could not finish. That path and the wording for a missing file tie this test to Unix-like
// systems.
TEST(LevelPng, RefusesWhatIsNotAnOrdinaryFileOfASaneSize) {
    testing_support::TempDir dir;
    std::string big = dir.File("big.png");
    // The signature's 8 bytes and a million more make 1000008. The filler is no valid PNG data, so
    // the expected message shows that the size is checked before the content.
    std::ofstream(big, std::ios::binary) << PngBytes::kSignature << std::string(1'000'000, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("missing.png"), "cannot be read (No such file or directory)"},
        {dir.path.string(), "is a folder, not a file"},
        {"/dev/zero", "is not an ordinary file (it is a device, pipe or socket)"},
        {big, "is 1000008 bytes, too large for a level image (at most 1000000 bytes)"},
    };
    for (const auto& [path, problem] : cases)
        EXPECT_EQ(LoadLevelPng(path).error, path + ": " + problem);
}

// Pictures may be larger than boards but not without bound, and 16-bit ones are rounded.
TEST(Picture, HasItsOwnLimits) {
    const std::string sig(PngBytes::kSignature);
    // 9000 x 1 is far below the pixel limit, so the limit on a single side has to catch it.
    EXPECT_EQ(DecodePng(sig + PngBytes::Header(9000, 1, 8, 6), "p.png").error,
              "p.png: is 9000 x 1 pixels, larger than the largest picture of 8192 x 8192");
    // Both sides are within 8192, but 8000 * 8000 is 64,000,000 pixels, well over 16,777,216,
    // which is 4096 * 4096.
    EXPECT_EQ(DecodePng(sig + PngBytes::Header(8000, 8000, 8, 6), "p.png").error,
              "p.png: is 8000 x 8000 pixels, more than the 16777216 pixels a picture may have");
    // The same pixel that DecodeLevelPng refuses above. 0x1234 is 4660, and 4660 / 257 is about
    // 18.1, which rounds to 18, or 0x12.
    ImageLoad rounded = DecodePng(PngBytes::File(1, 1, 16, 0, {Bytes({0x12, 0x34})}), "p.png");
    ASSERT_TRUE(rounded.image) << rounded.error;
    EXPECT_EQ(rounded.image->pixels[0], 0x12);
}

// A picture's size comes from the start of its file alone, with the file and header checks of a
// full read; what follows the header is not looked at.
TEST(Picture, SizeIsReadFromTheHeaderWithTheFileChecks) {
    testing_support::TempDir dir;
    const std::string sig(PngBytes::kSignature);
    // Width and height differ, so a mix-up of the two would show. Each row is 3 pixels of 4 bytes.
    const std::string ok =
        PngBytes::File(3, 2, 8, 6, {std::string(3 * 4, 'x'), std::string(3 * 4, 'y')});
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;  // "" when the size is 3 x 2
    };
    // The size needs the first 33 bytes, signature and header. A cut at 40 leaves them whole, and
    // a cut at 30 loses three bytes of the header's checksum. 5000 x 5000 is 25,000,000 pixels,
    // over the picture limit although each side is allowed.
    const Case cases[] = {
        {"whole picture", ok, ""},
        {"data cut after the header", ok.substr(0, 40), ""},
        {"header cut short", ok.substr(0, 30),
         "is not a readable PNG image (its header is missing or damaged)"},
        {"text", "hello", "is not a PNG image"},
        {"empty", "", "is not a PNG image"},
        {"too many pixels", sig + PngBytes::Header(5000, 5000, 8, 6), "is too large a picture"},
        {"colour type 5", sig + PngBytes::Header(3, 2, 8, 5),
         "is not a readable PNG image (colour type 5 does not exist)"},
    };
    for (const Case& c : cases) {
        // The case's name becomes a file name, so it must not contain a slash.
        std::string path = dir.File(std::string(c.name) + ".png");
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before the size is read.
        std::ofstream(path, std::ios::binary) << c.bytes;
        PngSize size = ReadPngSize(path);
        if (c.problem.empty()) {
            EXPECT_EQ(size.error, "") << c.name;
            EXPECT_EQ(size.width, 3) << c.name;
            EXPECT_EQ(size.height, 2) << c.name;
        } else {
            EXPECT_EQ(size.error, path + ": " + c.problem) << c.name;
        }
    }
    std::string big = dir.File("big.png");
    std::ofstream(big, std::ios::binary) << ok;
    // One byte over the limit. The file still begins with the good 3 x 2 picture, so the refusal
    // can only come from its length, which counts even though the header alone would give the
    // size.
    std::filesystem::resize_file(big, 32'000'001);  // sparse: takes no room
    EXPECT_EQ(ReadPngSize(big).error,
              big + ": is 32000001 bytes, too large for a picture (at most 32000000 bytes)");
    EXPECT_EQ(ReadPngSize(dir.path.string()).error,
              dir.path.string() + ": is a folder, not a file");
    EXPECT_EQ(ReadPngSize("/dev/zero").error,
              "/dev/zero: is not an ordinary file (it is a device, pipe or socket)");
}

}  // namespace
}  // namespace tandem
