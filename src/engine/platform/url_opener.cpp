/*
 * Hands a web address to an external program and returns without waiting for it. Each Open first
 * reaps openers that have ended, then checks the address, then spawns; the new pid joins one list
 * shared by every UrlOpener.
 */
#include "engine/platform/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/log.hpp"
#include "engine/net/http_client.hpp"

extern char** environ;

namespace engine {
namespace {

// Openers started and not yet seen to end; they are reaped on later calls so no zombie stays.
std::vector<pid_t>& Started() {
    static std::vector<pid_t> started;
    return started;
}

bool HasControlCharacters(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

void UrlOpener::ReapFinished() {
    auto& started = Started();
    std::erase_if(started, [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child still runs, which keeps its pid; the pid itself or -1
        // drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool UrlOpener::Open(const std::string& url) {
    ReapFinished();
    if (!IsHttpAddress(url) || HasControlCharacters(url)) {
        Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // The vector must end in a null pointer, and it borrows the text of program_ and url, which
    // both outlast the call.
    std::vector<char*> argv = {program_.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        Log::Warning("cannot start " + program_ + " to open " + url);
        return false;
    }
    Started().push_back(pid);
    return true;
}

bool OpenURL(const std::string& url) {
    static UrlOpener opener;
    return opener.Open(url);
}

}  // namespace engine
