#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture, 8 bits a channel, rows from the top down (the order PNG files use).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Reads what has been drawn into the current OpenGL framebuffer (before it is presented).
PixelImage ReadFramebuffer(int width, int height);

// Writes `image` as a PNG file. On failure returns false with a message naming the file.
bool WritePng(const std::filesystem::path& file, const PixelImage& image, std::string* error);

// The user's pictures folder: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// user-dirs.dirs in the XDG config folder, else ~/Pictures. `env` reads an environment
// variable (null when unset); `readFile` returns a file's text (empty when unreadable). Both are
// parameters so the rules can be tested without touching the real environment.
std::filesystem::path PicturesFolder(
    const std::function<const char*(const char*)>& env,
    const std::function<std::string(const std::filesystem::path&)>& readFile);
std::filesystem::path PicturesFolder();

// A file name in `folder` that does not exist yet: tandem-YYYYMMDD-HHMMSS.png, with -2, -3 ...
// added when taken.
std::filesystem::path NewScreenshotPath(const std::filesystem::path& folder);

}  // namespace engine
