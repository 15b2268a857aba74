/*
 * Starts the opener without waiting for it, keeping the child's pid so that later calls can
 * collect its exit status.
 */
#include "backend/desktop/xdg_url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/log.hpp"

extern char** environ;

namespace engine {

XdgUrlOpener::~XdgUrlOpener() {
    ReapFinished();
}

void XdgUrlOpener::ReapFinished() {
    std::erase_if(started_, [](pid_t pid) {
        int status = 0;
        // WNOHANG gives 0 while the child still runs, so only then does its pid stay; an error
        // also drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool XdgUrlOpener::Launch(const std::string& url) {
    ReapFinished();
    std::vector<char*> argv = {program_.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        Log::Warning("cannot start " + program_ + " to open " + url);
        return false;
    }
    started_.push_back(pid);
    return true;
}

}  // namespace engine
