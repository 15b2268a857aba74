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

// Why `file` cannot take a picture, or "" when it can: it must be an ordinary file (which is
// replaced) or a new file in an existing folder that may be written. A folder, pipe, device or
// socket is refused (writing to a pipe would wait for a reader for ever, to a device anywhere).
std::string PictureTargetProblem(const std::filesystem::path& file);

// Writes `image` as a PNG file: checked as above, written whole to a new file beside it (synced)
// and renamed over it, so the file is either the old one or the whole new picture, never a cut
// one. On failure returns false with "cannot write screenshot FILE: reason" in `error`, and
// leaves nothing behind.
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
