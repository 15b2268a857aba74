#include "engine/log.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/printable_text.hpp"

namespace engine {
namespace {

// The log is the process's debug console: the active capture and the stderr threshold are the
// only process-wide state of the engine.
LogCapture* g_capture = nullptr;
LogLevel g_quietBelow = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (g_capture) {
        g_capture->entries_.push_back({level, std::string(text)});
        return;
    }
    if (level < g_quietBelow) return;
    // One line each, whatever words from files or the network the text holds.
    std::string line = PrintableText(text, text.size());
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void Log::SetQuietBelow(LogLevel level) {
    g_quietBelow = level;
}

LogCapture::LogCapture() : outer_(g_capture) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    // Captures must end in the reverse order of their construction, as scoped locals do, or
    // g_capture would point at the wrong one.
    g_capture = outer_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

// Matches whole texts, so "disk" is not found in "disk full".
bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

size_t LogCapture::Count(std::string_view text) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const LogEntry& e) { return e.text == text; });
}

}  // namespace engine
