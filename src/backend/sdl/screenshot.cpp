/*
 * Turns the drawn frame into a PNG on disk and picks where such files go. ReadFramebuffer fills a
 * PixelImage; WritePng checks the picture and its target, encodes it in memory, and only then
 * touches the disk through ReplaceFile. The helpers below report failure as a reason string, empty
 * for success, which WritePng turns into its one error message. PicturesFolder and
 * NewScreenshotPath only choose a path and create nothing.
 */
#include "backend/sdl/screenshot.hpp"

#include <epoxy/gl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

// Strips blanks and a trailing carriage return, so files with CRLF line ends parse too. A string
// of blanks alone gives npos and comes back empty; for " ab " a is 1 and b is 2, so two characters
// are kept.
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
        if (!line.starts_with("XDG_PICTURES_DIR=")) continue;
        std::string value = Trim(line.substr(std::strlen("XDG_PICTURES_DIR=")));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Swaps the five characters of $HOME for the real folder: with home "/home/u",
        // "$HOME/Shots" becomes "/home/u/Shots".
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        // xdg-user-dirs writes "$HOME/" for a disabled folder: treat it as unset.
        if (value.empty() || value == home || value == home + "/") return {};
        // A relative path ends the search like an unset one, and PicturesFolder then falls back to
        // Pictures under the home folder.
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

// The picture as the bytes of a PNG file (empty when it cannot be encoded).
std::string EncodePng(const PixelImage& image) {
    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer stb expects; the string
    // arrives through the context pointer instead. Appending keeps the result right however many
    // pieces the encoder delivers.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4))
        return {};
    return bytes;
}

// Writes all of `bytes` to `fd`; the reason it could not, or "".
std::string WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data, so `done` moves on by what was accepted and the
        // loop sends the rest. A call interrupted by a signal is simply repeated.
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? std::strerror(errno) : "nothing could be written";
        done += size_t(n);
    }
    // Synced before ReplaceFile renames, so the final name is not given to data that has yet to
    // reach the disk.
    return fsync(fd) == 0 ? std::string() : std::strerror(errno);
}

// Puts `bytes` in `file` through a new file beside it, renamed over it once whole and synced;
// the reason it could not (the new file then removed), or "".
std::string ReplaceFile(const std::filesystem::path& file, const std::string& bytes) {
    // Together with the process id this gives each attempt its own name, even when several threads
    // save at once.
    static std::atomic<unsigned> serial{0};
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string stem = "." + file.filename().string() + ".part-" + std::to_string(getpid()) + "-";
    std::filesystem::path part;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        part = folder / (stem + std::to_string(serial++));
        // O_EXCL makes the open fail if the name exists, so nobody else's file is overwritten.
        // Only that failure, EEXIST, leads to another try with the next number.
        fd = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) return std::strerror(errno);
    }
    if (fd < 0) return "no new file could be made beside it";
    std::string why = WriteAll(fd, bytes);
    // The descriptor is closed whatever happened before, but a close error is kept only if there
    // is no earlier reason to report.
    if (close(fd) != 0 && why.empty()) why = std::strerror(errno);
    // Both names lie in the same folder, hence normally on one file system, where rename swaps the
    // file in a single step.
    if (why.empty() && std::rename(part.c_str(), file.c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) unlink(part.c_str());
    return why;
}

}  // namespace

PixelImage ReadFramebuffer(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * height * 4);
    // Rows are packed without padding, to match the buffer of width * height * 4 bytes. The
    // setting stays in the OpenGL context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL reads bottom row first; images run top down.
    size_t stride = size_t(width) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside in. With height 5, rows 0 and 4 then 1 and 3 change places, and
    // row 2 stays where it is.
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

std::string PictureTargetProblem(const std::filesystem::path& file) {
    if (file.empty()) return "no file named";
    struct stat info {};
    // ENOENT is the one stat failure let through: the file is new, and the folder checks below
    // decide.
    if (stat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return "it is a folder";
        if (!S_ISREG(info.st_mode)) return "it is not an ordinary file (a device, pipe or socket)";
        if (access(file.c_str(), W_OK) != 0) return std::strerror(errno);
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    }
    // A bare file name has no parent path, so the current folder is checked, the same choice
    // ReplaceFile makes.
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return "folder " + folder.string() + " does not exist";
    // The picture is written beside the file and renamed over it: the folder must take files.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "folder " + folder.string() + " cannot be written (" + std::strerror(errno) + ")";
    return {};
}

bool WritePng(const std::filesystem::path& file, const PixelImage& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write screenshot " + file.string() + ": " + why;
        return false;
    };
    // The encoder trusts the dimensions and would read past the end of a shorter buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * image.height * 4)
        return fail("no picture to write");
    if (std::string problem = PictureTargetProblem(file); !problem.empty()) return fail(problem);
    std::string bytes = EncodePng(image);
    if (bytes.empty()) return fail("the picture could not be encoded");
    std::string why = ReplaceFile(file, bytes);
    return why.empty() || fail(why);
}

std::filesystem::path PicturesFolder(
    const std::function<const char*(const char*)>& env,
    const std::function<std::string(const std::filesystem::path&)>& readFile) {
    auto get = [&](const char* name) -> std::string {
        const char* v = env(name);
        return v ? std::string(v) : std::string();
    };
    std::string home = get("HOME");
    if (std::string direct = get("XDG_PICTURES_DIR"); !direct.empty() && direct.front() == '/')
        return direct;
    std::filesystem::path config = get("XDG_CONFIG_HOME");
    if (config.empty() || !config.is_absolute()) config = std::filesystem::path(home) / ".config";
    // Without a home folder the list is not consulted at all, and the current folder is the last
    // resort.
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
    // With the error code overload a failed check counts as "does not exist", so the loop ends
    // instead of throwing. The name is not reserved: another process could still take it before
    // the picture is written.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = folder / (base + "-" + std::to_string(n) + ".png");
    return candidate;
}

}  // namespace engine
