#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct ToolRun {
    int exitCode = -1;
    std::string out;  // stdout and stderr together
};

// Runs the program `binary` with `args` (each quoted for the shell that popen uses);
// `environment` is put before the command as the shell reads it (VAR=value ...).
inline ToolRun RunTool(const std::string& binary, const std::vector<std::string>& args,
                       const std::string& environment = "") {
    std::string command = environment + (environment.empty() ? "" : " ") + "'" + binary + "'";
    for (const auto& a : args) command += " '" + a + "'";
    command += " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support
