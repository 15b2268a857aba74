/*
 * Splits the text at its newlines and prints the pieces on standard error.
 */
#include <cstdio>

#include "app/commands.hpp"
#include "engine/printable_text.hpp"

namespace tandem {

void PrintProblems(const std::string& lines, const char* prefix) {
    size_t start = 0;
    while (start <= lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::string_view line(lines.data() + start, end - start);
        std::fprintf(stderr, "%s%s\n", prefix, engine::PrintableText(line, line.size()).c_str());
        // After the last piece end is the text's size, so this steps past it and stops the loop.
        start = end + 1;
    }
}

}  // namespace tandem
