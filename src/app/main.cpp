#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/commands.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tandem::ParseResult parsed = tandem::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tandem: %s (see tandem --help)\n", parsed.error.c_str());
        return 2;
    }
    const tandem::Options& options = parsed.options;
    switch (options.command) {
        case tandem::Options::Command::Help:
            std::fputs(tandem::HelpText().c_str(), stdout);
            return 0;
        case tandem::Options::Command::Version:
            std::printf("tandem %s\n", TANDEM_VERSION);
            return 0;
        case tandem::Options::Command::Solve:
            return tandem::RunSolve(options);
        default:
            std::fputs(tandem::HelpText().c_str(), stdout);
            return 0;
    }
}
