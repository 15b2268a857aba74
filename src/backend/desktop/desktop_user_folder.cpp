/*
 * Keeps each level as one picture file in a single folder. Reading, writing and removing check the
 * name before building a path from it, and listing drops files whose names fail the same check.
 * Writing fills a partial file completely before renaming it over the real one, so List and Read
 * meet finished files under valid names. File errors are mostly logged and then reported as an
 * empty or false result.
 */
#include "backend/desktop/desktop_user_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "backend/desktop/data_folder.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".png";
// A level picture is a few kilobytes; anything far larger is not one of the player's levels.
constexpr uintmax_t kMaxFileBytes = 1 << 20;

// Returns false so that a failing bool method can log and return in one statement.
bool Warn(const std::string& path, const std::string& problem) {
    Log::Warning(PrintablePath(path) + ": " + problem);
    return false;
}

// Writes all of `bytes` to a new file at `path` and makes sure they reached the disk.
std::string WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) {
    // O_TRUNC empties a partial file left under the same process id, so no old tail can follow
    // shorter new bytes.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    size_t done = 0;
    // One write may take fewer bytes than asked: if 4096 of 10000 go out, the next call starts at
    // 4096 with 5904 left.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The message is copied before close, which may change errno.
            std::string problem = n < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            return problem;
        }
        done += static_cast<size_t>(n);
    }
    // Must succeed before the caller renames; otherwise a crash could leave the final name on
    // incomplete data.
    if (::fsync(fd) != 0) {
        std::string problem = std::strerror(errno);
        ::close(fd);
        return problem;
    }
    if (::close(fd) != 0) return std::strerror(errno);
    return "";
}

}  // namespace

std::string DesktopUserFolder::DefaultPath() {
    return (GameDataFolder() / "levels").string();
}

std::string DesktopUserFolder::PathOf(std::string_view name) const {
    return (fs::path(folder_) / (std::string(name) + std::string(kExtension))).string();
}

std::string DesktopUserFolder::PartialPathOf(std::string_view name) const {
    // Starts with a dot and ends otherwise than in .png: never listed, never a valid name.
    return (fs::path(folder_) / ("." + std::string(name) + std::string(kExtension) + "." +
                                 std::to_string(::getpid()) + ".partial"))
        .string();
}

std::vector<std::string> DesktopUserFolder::List() const {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(folder_, error);
    if (error) {
        // A missing folder just means no levels yet, so it gives an empty list without a warning.
        if (error != std::errc::no_such_file_or_directory)
            Warn(folder_, "cannot be read (" + error.message() + ")");
        return names;
    }
    for (const fs::directory_entry& entry : it) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(kExtension)) continue;
        const std::string name = file.substr(0, file.size() - kExtension.size());
        std::error_code kind;
        // With an error code passed in, an entry that cannot be examined is skipped instead of
        // throwing.
        if (IsValidName(name) && entry.is_regular_file(kind)) names.push_back(name);
    }
    SortNames(names);
    return names;
}

std::optional<std::vector<uint8_t>> DesktopUserFolder::Read(std::string_view name) const {
    if (!IsValidName(name)) return std::nullopt;
    const std::string path = PathOf(name);
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    if (!fs::is_regular_file(path, error)) {
        Warn(path, "is not a file");
        return std::nullopt;
    }
    const uintmax_t size = fs::file_size(path, error);
    // Checked before the buffer is allocated: 1048576 bytes still pass, 1048577 do not.
    if (error || size > kMaxFileBytes) {
        Warn(path, error ? "cannot be read (" + error.message() + ")"
                         : "is larger than a level picture may be (1 MB)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // Fails when the file has shrunk since it was measured, so a zero-padded buffer is never
    // returned.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        Warn(path, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

bool DesktopUserFolder::Write(std::string_view name, std::span<const uint8_t> bytes) {
    if (!IsValidName(name)) return UserFolder::Write(name, bytes);  // warns and refuses
    const std::string path = PathOf(name);
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return Warn(folder_, "cannot be made (" + error.message() + ")");
    const std::string partial = PartialPathOf(name);
    if (std::string problem = WriteNewFile(partial, bytes); !problem.empty()) {
        fs::remove(partial, error);
        return Warn(path, "cannot be written (" + problem + ")");
    }
    // Both paths share a folder, hence a file system, which rename needs to replace the file in
    // one step.
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        std::string problem = std::strerror(errno);
        fs::remove(partial, error);
        return Warn(path, "cannot be written (" + problem + ")");
    }
    return true;
}

bool DesktopUserFolder::Remove(std::string_view name) {
    if (!IsValidName(name)) return false;
    const std::string path = PathOf(name);
    std::error_code error;
    // An absent file yields false with no error set, so only real failures are logged.
    if (fs::remove(path, error)) return true;
    if (error) Warn(path, "cannot be removed (" + error.message() + ")");
    return false;
}

}  // namespace engine
