// Running the real game binary for end-to-end tests: without a shell, with a time limit, and
// in a fresh Xvfb screen larger than the window.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace engine::testing {

namespace fs = std::filesystem;

constexpr auto kTimeout = std::chrono::seconds(120);

struct Result {
    int status = -1;  // exit status, or -1 when killed or not started
    std::string out, err;
};

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `args` (no shell) with the environment less `unset`, and collects its output.
inline Result RunProgram(const std::vector<std::string>& args, const fs::path& dir,
                         const std::set<std::string>& unset = {},
                         const std::vector<std::string>& extra = {}) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // In a sanitizer build the game keeps every check but the leak check: the system's OpenGL
    // driver leaks a few bytes from a library it has unloaded by exit, which no suppression can
    // name (a bare SDL window shows the same). The game's own code is leak-checked by the
    // in-process tests.
    std::string sanitizer;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        if (name == "ASAN_OPTIONS") {
            sanitizer = entry + ":detect_leaks=0";
            continue;
        }
        if (!unset.count(name)) envp.push_back(*e);
    }
#if defined(__SANITIZE_ADDRESS__)
    if (sanitizer.empty()) sanitizer = "ASAN_OPTIONS=detect_leaks=0";
#endif
    if (!sanitizer.empty()) envp.push_back(sanitizer.data());
    for (const std::string& e : extra) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // its own group, Xvfb too
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    Result result;
    int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        result.err = "cannot start " + args[0];
        return result;
    }
    auto deadline = std::chrono::steady_clock::now() + kTimeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.err = "timed out";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

struct XvfbTest : ::testing::Test {
    fs::path dir;

    void SetUp() override {
        ASSERT_TRUE(fs::exists(TANDEM_BINARY)) << TANDEM_BINARY << " is missing: build tandem";
        std::string pattern = (fs::temp_directory_path() / "tandem-e2e-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs tandem with `args` in a fresh Xvfb screen larger than the window. Sets `skipped`
    // when no X server can be had here.
    Result RunInXvfb(std::vector<std::string> args, bool& skipped,
                     const std::vector<std::string>& env = {}) {
        skipped = !OnPath("xvfb-run") || !OnPath("Xvfb");
        if (skipped) return {};
        std::vector<std::string> command{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                                         TANDEM_BINARY};
        command.insert(command.end(), args.begin(), args.end());
        Result r;
        // xvfb-run -a picks a free display, but two runs starting at once can race for it; and
        // when its own clean-up fails it reports that (status 5) instead of the game's status.
        // Both say nothing about the game: run again.
        auto xvfbTrouble = [](const Result& run) {
            return run.err.find("Xvfb failed to start") != std::string::npos ||
                   run.err.find("problem while cleaning up temporary directory") !=
                       std::string::npos;
        };
        for (int attempt = 0; attempt < 4; ++attempt) {
            r = RunProgram(command, dir, {}, env);
            if (!xvfbTrouble(r)) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(200 + 300 * attempt));
        }
        skipped = true;
        return r;
    }

    fs::path WriteScript(const std::string& name, const std::string& text) {
        fs::path file = dir / name;
        std::ofstream(file) << text;
        return file;
    }
};

#define RUN_IN_XVFB(result, ...)                                       \
    bool skipped_ = false;                                             \
    Result result = RunInXvfb(__VA_ARGS__, skipped_);                  \
    if (skipped_) GTEST_SKIP() << "no X server here (xvfb-run, Xvfb)"; \
    ASSERT_EQ(result.status, 0) << result.err

// The window pixel (origin bottom left, as scripts take them) of a canvas point (origin the
// centre) in the game's 540 x 960 window.
inline std::string WindowPoint(float x, float y) {
    return std::to_string(int(270 + x * 0.5f)) + " " + std::to_string(int(480 + y * 0.5f));
}

// A screenshot is drawn at the end of its frame, after what else that frame does: gives each one
// a frame of its own, so a click that follows does not show in the picture.
inline std::string ScreenshotsOnTheirOwnFrames(const std::string& script) {
    std::string out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        out += line + "\n";
        if (line.rfind("screenshot ", 0) == 0) out += "wait frames 1\n";
    }
    return out;
}

}  // namespace engine::testing
