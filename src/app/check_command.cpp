#include <cstdio>

#include "app/commands.hpp"

namespace tandem {

int RunCheck(const Options&) {
    std::fprintf(stderr, "tandem check: not built yet\n");
    return kExitBadInput;
}

}  // namespace tandem
