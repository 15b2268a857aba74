/*
 * Turns the command line into a GeneratorRequest, has GenerateLevels search for boards, then
 * names, optionally saves and prints what came back. Size, optimum and features are checked before
 * the catalogue is loaded, and the output folder is made before the search, so a mistake there
 * costs no drafting time. Results go to standard output, while problems and progress go to
 * standard error. A board that cannot be written ends the run at once, and images saved before it
 * stay on disk.
 */
#include <charconv>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "app/commands.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_generator.hpp"

namespace tandem {
namespace {

// from_chars skips no leading space and reports a number too large for int, and the end test
// refuses leftovers: "6" passes, while "6 ", "6x" and empty text fail.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "AxB" or "A-B" into two whole numbers.
bool ParsePair(const std::string& text, char separator, int& a, int& b) {
    // The split is at the first separator, so "6-10-12" leaves "10-12" for the second number and
    // is refused. "6--2" does parse, as 6 and -2; the caller's range checks turn it down.
    size_t at = text.find(separator);
    if (at == std::string::npos) return false;
    return ParseInt(std::string_view(text).substr(0, at), a) &&
           ParseInt(std::string_view(text).substr(at + 1), b);
}

// Returns the exit code so that a caller can report and leave in one statement.
int BadInput(const std::string& problem) {
    std::fprintf(stderr, "tandem generate: %s\n", problem.c_str());
    return kExitBadInput;
}

// The refusal text in RunGenerate spells out 3 and 16, so change it together with these.
constexpr int kMinSide = 3;
constexpr int kMaxSide = 16;

}  // namespace

// `tandem generate`: drafts boards and prints each with its optimum and difficulty figure;
// with --out, also writes each as a level image. Exits 1 when fewer boards than asked were found.
int RunGenerate(const Options& options) {
    GeneratorRequest request;
    if (!options.size || !ParsePair(*options.size, 'x', request.columns, request.rows))
        return BadInput("--size WxH is needed (for example --size 6x5)");
    if (request.columns < kMinSide || request.rows < kMinSide || request.columns > kMaxSide ||
        request.rows > kMaxSide)
        return BadInput("--size: each side must lie between 3 and 16");
    // The optional is tested first because the later tests read through it. "6-6" passes as an
    // exact optimum; "0-4" and "10-6" are refused.
    if (!options.optimum ||
        !ParsePair(*options.optimum, '-', request.minOptimum, request.maxOptimum) ||
        request.minOptimum < 1 || request.maxOptimum < request.minOptimum)
        return BadInput("--optimum MIN-MAX is needed (for example --optimum 6-10)");
    std::string error;
    auto features = ParseFeatures(options.features.value_or(""), error);
    if (!features) return BadInput("--features: " + error);
    request.features = *features;
    // The list may name the two in either order, so the whole of it is scanned before the pair is
    // judged. Doors without switches pass.
    bool doors = false, switches = false;
    for (BoardFeature f : request.features) {
        doors |= f == BoardFeature::Doors;
        switches |= f == BoardFeature::Switches;
    }
    if (switches && !doors) return BadInput("--features: switches open doors; ask for doors too");
    if (options.placement == "along-solution") request.placement = FeaturePlacement::AlongSolution;
    request.count = options.count.value_or(1);
    request.seed = options.seed.value_or(1);

    CatalogueLoad cells = LoadCellCatalogue(ContentDir(options) + "/cells.json");
    if (!cells.catalogue) return BadInput(cells.error);
    if (options.out) {
        std::error_code ec;
        // A folder that already exists is no error here.
        std::filesystem::create_directories(*options.out, ec);
        if (ec) return BadInput(*options.out + ": cannot be made (" + ec.message() + ")");
    }

    // On a terminal, a line that tells how the search goes (drafting large boards takes a while).
    bool terminal = isatty(fileno(stderr));
    // The carriage return puts each report over the one before. The callback reads request.count
    // by reference, so request must live until the search ends.
    if (terminal)
        request.onProgress = [&](long long tried, int kept) {
            std::fprintf(stderr, "\rtandem generate: %lld boards tried, %d of %d kept", tried, kept,
                         request.count);
        };
    std::vector<GeneratedLevel> levels = GenerateLevels(request, *cells.catalogue);
    if (terminal) std::fprintf(stderr, "\r\033[K");
    for (size_t i = 0; i < levels.size(); ++i) {
        const GeneratedLevel& level = levels[i];
        // For a 6x5 board from seed 1 the first name is gen_6x5_s1_1.
        std::string name = "gen_" + std::to_string(request.columns) + "x" +
                           std::to_string(request.rows) + "_s" + std::to_string(request.seed) +
                           "_" + std::to_string(i + 1);
        if (options.out) {
            // The image is written before its line is printed, so a printed path stands for a
            // finished write.
            std::string path = (std::filesystem::path(*options.out) / (name + ".png")).string();
            if (std::string problem = WriteLevelPng(level.board, *cells.catalogue, path);
                !problem.empty())
                return BadInput(problem);
            name = path;
        }
        std::printf("%s optimum %d states %llu shortest %llu\n%s\n", name.c_str(), level.optimum,
                    static_cast<unsigned long long>(level.statesVisited),
                    static_cast<unsigned long long>(level.shortestSolutions),
                    BoardDrawing(level.board, *cells.catalogue).c_str());
    }
    if (static_cast<int>(levels.size()) < request.count) {
        std::fprintf(stderr,
                     "tandem generate: found %zu of %d boards; widen the range or the size\n",
                     levels.size(), request.count);
        return kExitUnsolvable;
    }
    return kExitOk;
}

}  // namespace tandem
