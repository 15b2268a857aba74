#include "engine/file_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/printable_text.hpp"

namespace engine {
namespace {

// Closes the descriptor when the read is over, however it ends.
class OpenFile {
  public:
    explicit OpenFile(const std::string& path)
        : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Reads up to `count` bytes onto the end of `out`; returns false on a read error.
bool ReadInto(int fd, size_t count, std::string& out) {
    size_t start = out.size();
    out.resize(start + count);
    size_t got = 0;
    while (got < count) {
        ssize_t n = read(fd, out.data() + start + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    out.resize(start + got);
    return true;
}

}  // namespace

std::string ByteCountText(unsigned long long bytes) {
    constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    double value = static_cast<double>(bytes);
    int unit = -1;
    while (value >= 1000 && unit < 3) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, value < 10 ? "%.1f %s" : "%.0f %s", value, kUnits[unit]);
    return text;
}

namespace {

// Opens `path` and checks it against `rules` up to its signature; on success `bytes` holds the
// signature and `size` the file's size, and the file reads on from there.
FileRead OpenChecked(const std::string& path, const FileRules& rules, OpenFile& file,
                     size_t& size) {
    auto fail = [&](const std::string& problem) {
        return FileRead{std::nullopt, PrintablePath(path) + ": " + problem};
    };
    if (file.fd() < 0) return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    struct stat info {};
    if (fstat(file.fd(), &info) != 0)
        return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (S_ISDIR(info.st_mode)) return fail("is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return fail("is not an ordinary file (it is a device, pipe or socket)");
    auto bytesInFile = static_cast<unsigned long long>(info.st_size);
    if (bytesInFile > rules.maxBytes) {
        std::string is = ByteCountText(bytesInFile), most = ByteCountText(rules.maxBytes);
        if (is == most)
            is = std::to_string(bytesInFile) + " bytes",
            most = std::to_string(rules.maxBytes) + " bytes";
        return fail("is " + is + ", too large for " + std::string(rules.kind) + " (at most " +
                    most + ")");
    }
    size = static_cast<size_t>(bytesInFile);
    // Reads block from here on, so a file that never ends cannot stall the read.
    fcntl(file.fd(), F_SETFL, fcntl(file.fd(), F_GETFL) & ~O_NONBLOCK);

    std::string bytes;
    if (!ReadInto(file.fd(), rules.signature.size(), bytes))
        return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (bytes != rules.signature) return fail(std::string(rules.notSignature));
    return {std::move(bytes), ""};
}

}  // namespace

FileRead ReadCheckedFile(const std::string& path, const FileRules& rules) {
    auto fail = [&](const std::string& problem) {
        return FileRead{std::nullopt, PrintablePath(path) + ": " + problem};
    };
    OpenFile file(path);
    size_t size = 0;
    FileRead start = OpenChecked(path, rules, file, size);
    if (!start.bytes) return start;
    std::string bytes = std::move(*start.bytes);
    // One byte past the size it had is read too, to notice a file that grew past the budget.
    size_t rest = size - bytes.size();
    size_t room = rules.maxBytes - bytes.size();
    if (!ReadInto(file.fd(), std::min(rest, room) + 1, bytes))
        return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (bytes.size() > rules.maxBytes)
        return fail("grew past " + ByteCountText(rules.maxBytes) + ", too large for " +
                    std::string(rules.kind));
    return {std::move(bytes), ""};
}

FileRead ReadCheckedFileStart(const std::string& path, const FileRules& rules, size_t count) {
    OpenFile file(path);
    size_t size = 0;
    FileRead start = OpenChecked(path, rules, file, size);
    if (!start.bytes || start.bytes->size() >= count) return start;
    // A shorter file gives what it has: the reader of the start says what is missing.
    if (!ReadInto(file.fd(), count - start.bytes->size(), *start.bytes))
        return {std::nullopt, path + ": cannot be read (" + std::strerror(errno) + ")"};
    return start;
}

}  // namespace engine
