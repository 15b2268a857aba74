#include <cstdio>

#include "app/commands.hpp"
#include "content/content_check.hpp"
#include "engine/printable_text.hpp"

namespace tandem {

// `tandem check [DIR]`: validates the content folder (the game's own by default). Prints one
// line per problem on standard error and a summary with each palette's contrast figures on
// standard output; exits 0 when the content is clean, 2 when problems were found.
int RunCheck(const Options& options) {
    std::string dir = options.arguments.empty() ? ContentDir(options) : options.arguments[0];
    ContentReport report = CheckContent(dir);
    for (const std::string& line : report.problems) PrintProblems(line, "");
    for (const PaletteContrastFigure& f : report.contrast)
        std::printf("palette %s: lowest difference %.1f (%s), under deuteranopia %.1f (%s)\n",
                    engine::PrintableText(f.palette).c_str(), f.normal, f.normalPair.c_str(),
                    f.deuteranopia, f.deuteranopiaPair.c_str());
    std::printf("%s: %d worlds, %d levels solved, %d languages, %zu palettes: ",
                engine::PrintablePath(dir).c_str(), report.worlds, report.levels, report.languages,
                report.contrast.size());
    if (report.Clean()) {
        std::printf("clean\n");
        return kExitOk;
    }
    std::printf("%zu problem%s\n", report.problems.size(), report.problems.size() == 1 ? "" : "s");
    return kExitBadInput;
}

}  // namespace tandem
