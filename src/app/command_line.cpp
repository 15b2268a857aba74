#include "app/command_line.hpp"

#include <charconv>

namespace tandem {
namespace {

bool ParseNumber(const std::string& text, auto& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string HelpText() {
    return R"(usage: tandem [options]                 play (the first sample level, for now)
       tandem --level FILE.png [options] play one level image
       tandem solve FILE.png             print the optimum and a shortest move list
       tandem replay FILE.png MOVE...    play moves headless, print each result and the grid

moves: R+ red forward, R- red backward, B+ blue forward, B- blue backward

options:
  --headless          run without a window or sound device
  --frames N          run N frames, then exit
  --screenshot FILE   write the last frame as a PNG
  --script FILE       drive the run with timed key and touch actions
  --scene NAME        start in a named scene (showcase)
  --save FILE         keep progress and options in FILE
  --content DIR       read the game's content from DIR
  --seed N            seed the random choices
  --fullscreen        start in fullscreen (F11 toggles)
  --help              show this text
  --version           show the version
)";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (a == "--help" || a == "-h") {
            o.command = Options::Command::Help;
        } else if (a == "--version") {
            o.command = Options::Command::Version;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            const std::string* v = value();
            int n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0) return fail("--frames needs a whole number");
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value();
            unsigned long long n = 0;
            if (!v || !ParseNumber(*v, n)) return fail("--seed needs a whole number");
            o.seed = n;
        } else if (a == "--screenshot" || a == "--save" || a == "--content" || a == "--level" ||
                   a == "--scene" || a == "--script") {
            const std::string* v = value();
            if (!v) return fail(a + " needs a value");
            if (a == "--screenshot") o.screenshot = *v;
            if (a == "--save") o.save = *v;
            if (a == "--content") o.content = *v;
            if (a == "--level") o.level = *v;
            if (a == "--scene") o.scene = *v;
            if (a == "--script") o.script = *v;
        } else if (a.starts_with("--")) {
            return fail("unknown option " + a);
        } else if (o.arguments.empty() && o.command == Options::Command::Play &&
                   (a == "solve" || a == "replay")) {
            o.command = a == "solve" ? Options::Command::Solve : Options::Command::Replay;
        } else {
            o.arguments.push_back(a);
        }
    }
    if (o.command == Options::Command::Play && !o.arguments.empty())
        return fail("unexpected argument " + o.arguments.front());
    return result;
}

}  // namespace tandem
