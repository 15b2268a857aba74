/*
 * Captures the current OpenGL framebuffer as a top-down opaque picture, writes pictures as PNG,
 * and works out the folder and file name for them. NewScreenshotPath only picks a free name and
 * creates nothing; WritePng then needs the folder to exist already. The folder rules go through
 * two callbacks, which the overload without parameters binds to the real environment and disk.
 */
#include "backend/sdl/screenshot.hpp"

#include <epoxy/gl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/file_reader.hpp"

namespace engine {
namespace {

// Carriage returns count as blanks, so files with CRLF line ends parse too. A blank string has no
// first character to keep and gives an empty one.
std::string Trim(std::string s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The value of the XDG_PICTURES_DIR line of a user-dirs.dirs file ("$HOME/..." or an absolute
// path, in double quotes), or empty.
std::string PicturesLine(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trim(line);
        // The first matching line decides: if its value is unusable the result is empty, and later
        // lines are not tried.
        if (!line.starts_with("XDG_PICTURES_DIR=")) continue;
        std::string value = Trim(line.substr(std::strlen("XDG_PICTURES_DIR=")));
        // The size check keeps a lone quote from being taken for both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Dropping the five characters of "$HOME" turns "$HOME/Shots" into "/home/me/Shots" when
        // home is "/home/me".
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        // xdg-user-dirs writes "$HOME/" for a disabled folder: treat it as unset.
        if (value.empty() || value == home || value == home + "/") return {};
        if (value.front() != '/') return {};
        return value;
    }
    return {};
}

// The user's folder list, if there is a sane one; anything else reads as empty.
std::string ReadWholeFile(const std::filesystem::path& file) {
    FileRead read = ReadCheckedFile(file.string(), {"a folder list", 64'000, "", ""});
    return read.bytes.value_or(std::string());
}

}  // namespace

PixelImage ReadFramebuffer(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * height * 4);
    // Rows are packed without padding, as the buffer size and the stride below assume. The setting
    // stays in the OpenGL context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL reads bottom row first; images run top down.
    size_t stride = size_t(width) * 4;
    std::vector<uint8_t> row(stride);
    // Rows are swapped in pairs from the outside in. With 5 rows, 0 and 4 then 1 and 3 change
    // places, and the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = image.rgba.data() + stride * y;
        uint8_t* bottom = image.rgba.data() + stride * (height - 1 - y);
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    // The window is opaque whatever alpha the blending left behind.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool WritePng(const std::filesystem::path& file, const PixelImage& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write screenshot " + file.string() + ": " + why;
        return false;
    };
    // The PNG writer trusts the given dimensions, so a buffer shorter than they imply would be
    // read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * image.height * 4)
        return fail("no picture to write");
    std::error_code ec;
    // A bare file name has no parent and goes to the current folder, so there is nothing to check.
    if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec))
        return fail("folder " + file.parent_path().string() + " does not exist");
    int ok = stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(),
                            image.width * 4);
    if (!ok) return fail(errno ? std::strerror(errno) : "write failed");
    return true;
}

std::filesystem::path PicturesFolder(
    const std::function<const char*(const char*)>& env,
    const std::function<std::string(const std::filesystem::path&)>& readFile) {
    auto get = [&](const char* name) -> std::string {
        const char* v = env(name);
        return v ? std::string(v) : std::string();
    };
    std::string home = get("HOME");
    // A relative value is ignored and the search goes on with the folder list.
    if (std::string direct = get("XDG_PICTURES_DIR"); !direct.empty() && direct.front() == '/')
        return direct;
    std::filesystem::path config = get("XDG_CONFIG_HOME");
    if (config.empty() || !config.is_absolute()) config = std::filesystem::path(home) / ".config";
    // Without HOME the folder list is not even read, and the current folder is the last resort.
    if (!home.empty()) {
        if (std::string line = PicturesLine(readFile(config / "user-dirs.dirs"), home);
            !line.empty())
            return line;
        return std::filesystem::path(home) / "Pictures";
    }
    return std::filesystem::current_path();
}

std::filesystem::path PicturesFolder() {
    return PicturesFolder([](const char* name) { return std::getenv(name); }, ReadWholeFile);
}

std::filesystem::path NewScreenshotPath(const std::filesystem::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string("tandem-") + stamp;
    std::filesystem::path candidate = folder / (base + ".png");
    std::error_code ec;
    // Numbering starts at 2 because the plain name counts as the first. If the existence check
    // itself fails it returns false, which ends the loop with the current candidate.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = folder / (base + "-" + std::to_string(n) + ".png");
    return candidate;
}

}  // namespace engine
