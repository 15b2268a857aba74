/*
 * Finds a hint for the position that the given moves lead to. The words are parsed into steps
 * before a file is opened, then the level is loaded, the steps run through a PlayHistory, and
 * FindHint searches from the board it ends on. A word that is no move ends the run, but a move the
 * rules refuse gets a message and the rest still play, so the hint is for whatever position
 * results.
 */
#include <cstdio>

#include "app/commands.hpp"
#include "board/level_hint.hpp"
#include "board/play_history.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "engine/printable_text.hpp"

namespace tandem {

// `tandem hint FILE.png [MOVE...]`: plays the moves on the rules alone (U undoes the last one
// accepted), then prints "hint TOKEN N" (the next move of a shortest solution and the moves
// left, it included), "won" or "stuck" (exit 1); exit 3 when the solver gives up.
int RunHint(const Options& options) {
    if (options.arguments.empty()) {
        std::fprintf(stderr, "tandem hint: needs a level image (tandem hint FILE.png [MOVE...])\n");
        return kExitBadInput;
    }
    // An undo leaves move at its default, which the playing loop does not read.
    struct GivenStep {  // a move of the command line, or an undo
        bool undo = false;
        MoveToken move = MoveToken::RedForward;
    };
    std::vector<GivenStep> steps;
    // Argument 0 is the image, so i is also the move's number counted from 1.
    for (size_t i = 1; i < options.arguments.size(); ++i) {
        const std::string& word = options.arguments[i];
        if (word == "U") {
            steps.push_back({true});
            continue;
        }
        auto token = ParseToken(word);
        if (!token) {
            std::fprintf(stderr,
                         "tandem hint: move %zu, \"%s\", is not a move (moves are R+ R- B+ B-, "
                         "and U undoes)\n",
                         i, engine::PrintableText(word).c_str());
            return kExitBadInput;
        }
        steps.push_back({false, *token});
    }
    CatalogueLoad cells = LoadCellCatalogue(ContentDir(options) + "/cells.json");
    if (!cells.catalogue) {
        std::fprintf(stderr, "tandem: %s\n", cells.error.c_str());
        return kExitBadInput;
    }
    const std::string& path = options.arguments.front();
    BoardLoad board = LoadLevelBoard(path, *cells.catalogue);
    if (!board.board) {
        std::fprintf(stderr, "tandem: %s\n", board.error.c_str());
        return kExitBadInput;
    }
    PlayHistory history;
    history.Start(BoardStateOf(*board.board));
    // The steps leave out the image, hence i + 1 to give the same numbers as the parsing messages.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].undo) {
            if (!history.Undo())
                std::fprintf(stderr, "tandem hint: move %zu, U, is refused: nothing to undo\n",
                             i + 1);
            continue;
        }
        MoveOutcome outcome = history.Play(steps[i].move);
        // The reason is read only when the pawn did not move.
        if (!outcome.moved())
            std::fprintf(stderr, "tandem hint: move %zu, %s, is refused: %s\n", i + 1,
                         TokenText(steps[i].move), RefusalText(*outcome.refused));
    }
    SolveLimits limits;
    limits.maxStates = options.maxStates.value_or(0);
    LevelHint hint = FindHint(history.board(), limits);
    // There is no default label: GaveUp leaves the switch for the message below, and so would a
    // verdict added without a case of its own.
    switch (hint.verdict) {
        case LevelHint::Verdict::Won:
            std::printf("won\n");
            return kExitOk;
        case LevelHint::Verdict::Move:
            std::printf("hint %s %d\n", TokenText(hint.move), hint.movesLeft);
            return kExitOk;
        case LevelHint::Verdict::Stuck:
            std::printf("stuck\n");
            return kExitUnsolvable;
        case LevelHint::Verdict::GaveUp:
            break;
    }
    std::fprintf(stderr,
                 "tandem hint: %s: the solver gave up at its limit without a verdict; raise "
                 "--max-states to search further\n",
                 path.c_str());
    return kExitGaveUp;
}

}  // namespace tandem
