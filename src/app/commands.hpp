#pragma once

#include "app/command_line.hpp"

namespace engine {
class Engine;
}

namespace tandem {

// Exit codes of every run: 0 done (solved), 1 unsolvable (solve only), 2 bad input or option,
// 3 gave up at a limit.
constexpr int kExitOk = 0;
constexpr int kExitUnsolvable = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitGaveUp = 3;

// The content folder the run reads: --content; else, for an installed game, the content
// installed beside it (PREFIX/share/tandem for PREFIX/bin/tandem); else the source tree's.
std::string ContentDir(const Options& options);

int RunSolve(const Options& options);
// The game: the splash, the menu and the levels.
int RunPlay(const Options& options);
// The game plays itself with the solver's moves (--autoplay).
int RunAutoplay(const Options& options);
int RunLevel(const Options& options);
int RunReplay(const Options& options);
int RunGenerate(const Options& options);
// Prints the store (--save FILE, else the player's) one key a line: KEY int N / KEY string "...".
int RunStore(const Options& options);

// Gives the run its save store: the file of --save, else the player's own file, except that a
// headless run without --save keeps everything in memory (tests and tools leave no trace).
void InstallStore(engine::Engine& engine, const Options& options);
int RunCheck(const Options& options);
// `tandem code`: a level's share code, or a code's level image.
int RunCode(const Options& options);
// `tandem hint`: the next move of a shortest solution.
int RunHint(const Options& options);

// Prints a reader's problems on standard error, one line each after `prefix`: `lines` holds one
// problem a line, and each is made printable (a file name may hold a newline or bytes that are
// not UTF-8).
void PrintProblems(const std::string& lines, const char* prefix = "tandem: ");

}  // namespace tandem
