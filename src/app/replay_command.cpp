/*
 * Parses the moves, loads the level, passes both to ReplayLevel and prints the record it returns.
 * The moves are parsed before the engine is made, so a bad word is reported without loading
 * content. The failures all return before the first line of standard output, so a reader of that
 * output gets a whole replay or nothing.
 */
#include <cstdio>

#include "app/commands.hpp"
#include "backend/headless/headless_backend.hpp"
#include "board/move_notation.hpp"
#include "content/board_content.hpp"
#include "content/level_board.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/printable_text.hpp"
#include "harness/level_replay.hpp"

namespace tandem {
// `tandem replay FILE.png TOKEN...`: plays the moves on the real board and pawns, headless, and
// prints each move's result, the final grid and the goal states. U undoes the last move
// accepted, through the scene's own undo.
int RunReplay(const Options& options) {
    if (options.arguments.empty()) {
        std::fprintf(
            stderr,
            "tandem replay: needs a level image and moves (tandem replay FILE.png R+ B- ...)\n");
        return kExitBadInput;
    }
    std::vector<ReplayMove> moves;
    // Counting starts after the image path, which makes i the move's number in the message.
    for (size_t i = 1; i < options.arguments.size(); ++i) {
        if (options.arguments[i] == "U") {
            moves.push_back(ReplayMove::Undo());
            continue;
        }
        auto token = ParseToken(options.arguments[i]);
        if (!token) {
            std::fprintf(stderr,
                         "tandem replay: move %zu, \"%s\", is not a move (moves are R+ R- B+ B-, "
                         "and U undoes)\n",
                         i, engine::PrintableText(options.arguments[i]).c_str());
            return kExitBadInput;
        }
        moves.push_back(*token);
    }

    // Set before the engine exists, so that notes made while content loads are held back too.
    engine::Log::SetQuietBelow(engine::LogLevel::Warning);
    engine::Engine e;
    engine::InstallHeadlessBackend(e);
    if (options.seed) e.random().Seed(*options.seed);
    BoardContentLoad content = LoadBoardContent(e, ContentDir(options));
    if (!content.content) {
        PrintProblems(content.error);
        return kExitBadInput;
    }
    const std::string& path = options.arguments.front();
    ImageLoad image = LoadLevelPng(path);
    // A failed image load becomes a BoardLoad without a board, so the one check below reports
    // either error.
    BoardLoad board = image.image ? DecodeLevelBoard(*image.image, content.content->catalogue, path)
                                  : BoardLoad{std::nullopt, image.error};
    if (!board.board) {
        PrintProblems(board.error);
        return kExitBadInput;
    }

    // The image is present here: without it there would be no board, and the run would have
    // returned above.
    LevelImage level(image.image->width, image.image->height, image.image->pixels);
    ReplayResult replay = ReplayLevel(e, *content.content, level, moves);
    if (!replay.ok) {
        std::fprintf(stderr, "tandem: %s: %s\n", engine::PrintablePath(path).c_str(),
                     replay.error.c_str());
        return kExitBadInput;
    }
    for (const ReplayStep& step : replay.steps) {
        // An undo whose cell is none is one that found nothing to take back; other steps print
        // their cell.
        if (step.undo && step.cell.IsNone())
            std::printf("U refused: nothing to undo\n");
        else
            std::printf("%s (%d, %d)\n", step.undo ? "U" : TokenText(step.token), step.cell.x,
                        step.cell.y);
    }
    std::printf("%s", replay.grid.c_str());
    // The goal states are printed but do not touch the exit code: a replay that ends off the goals
    // still returns kExitOk.
    std::printf("goals red=%d blue=%d\n", replay.redOnGoal ? 1 : 0, replay.blueOnGoal ? 1 : 0);
    return kExitOk;
}

}  // namespace tandem
