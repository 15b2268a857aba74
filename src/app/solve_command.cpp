#include <cstdio>

#include "app/commands.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "content/level_solver.hpp"

namespace tandem {

std::string ContentDir(const Options& options) {
    return options.content.value_or(TANDEM_DEFAULT_CONTENT);
}

// `tandem solve FILE.png`: prints "optimum N" and "moves ..." or "unsolvable".
int RunSolve(const Options& options) {
    if (options.arguments.size() != 1) {
        std::fprintf(stderr,
                     "tandem solve: needs exactly one level image (tandem solve FILE.png)\n");
        return kExitBadInput;
    }
    CatalogueLoad cells = LoadCellCatalogue(ContentDir(options) + "/cells.json");
    if (!cells.catalogue) {
        std::fprintf(stderr, "tandem: %s\n", cells.error.c_str());
        return kExitBadInput;
    }
    BoardLoad board = LoadLevelBoard(options.arguments.front(), *cells.catalogue);
    if (!board.board) {
        std::fprintf(stderr, "tandem: %s\n", board.error.c_str());
        return kExitBadInput;
    }
    Solution solution = SolveLevel(*board.board);
    if (!solution.solvable) {
        std::printf("unsolvable\n");
        return kExitUnsolvable;
    }
    std::printf("optimum %zu\nmoves", solution.moves.size());
    for (MoveToken m : solution.moves) std::printf(" %s", TokenText(m));
    std::printf("\n");
    return kExitOk;
}

}  // namespace tandem
