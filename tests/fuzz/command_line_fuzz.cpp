// The command line (words separated by NUL bytes): understood, or one line naming the word.
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "board/move_notation.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            word += static_cast<char>(data[i]);
            continue;
        }
        args.push_back(word);
        word.clear();
    }
    // The last word has no NUL after it, so it is added here: "a" and a NUL give "a" and an empty
    // word, while empty input gives no words.
    if (size > 0) args.push_back(word);
    tandem::ParseResult parsed = tandem::ParseCommandLine(args);
    if (!parsed.error.empty()) return fuzz::RequireOneLine(parsed.error, ""), 0;
    // The result is dropped: this only shows that parsing an accepted argument as a token does not
    // crash.
    for (const std::string& argument : parsed.options.arguments) tandem::ParseToken(argument);
    if (parsed.options.frames) fuzz::Require(*parsed.options.frames >= 0, "frames are 0 or more");
    return 0;
}
