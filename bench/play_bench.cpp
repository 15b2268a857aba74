// The play scene headless on the shipped content.
//
// FrameWhileAPawnMoves: CPU time of one frame while a pawn moves on the largest shipped board (the
// whole play scene: board, cells, pawns, level flow, input, heads-up display). Goal: at most 2 %
// of a 16.7 ms frame.
//
// AutoplayWholeGame: `tandem --autoplay --headless` in-process: the time of one pass over the game,
// the peak memory once the first level is won and at the end, and the memory after the first and
// after the tenth pass in one process. Goals: the whole game's peak within 1.3 x the first
// level's, and no growth from the first to the tenth pass. A run that plays no level is an
// error, not a figure.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/headless_input.hpp"
#include "backend/headless/headless_runner.hpp"
#include "backend/headless/headless_text_shaper.hpp"
#include "board/level_solver.hpp"
#include "content/level_image_board.hpp"
#include "core/bool_value.hpp"
#include "core/data_assets_list.hpp"
#include "core/game_event.hpp"
#include "core/int_value.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/input/input_source.hpp"
#include "engine/log.hpp"
#include "engine/storage/memory_store.hpp"
#include "play/controls_setter.hpp"
#include "play/game_brain.hpp"
#include "progress/levels_list.hpp"
#include "progress/progress_kit.hpp"
#include "scenes/auto_player.hpp"
#include "scenes/game_start.hpp"

namespace {

const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";

// A headless run with the shipped content and a store in memory.
struct Run {
    // Declared before the engine, so it is constructed first and destroyed last, and covers the
    // engine's set-up and teardown as well as the frames.
    engine::LogCapture quiet;
    engine::Engine e;
    engine::HeadlessRunner runner{e};
    tandem::GameContent content;

    Run() {
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        e.Install<engine::TextShaper>(std::make_unique<engine::HeadlessTextShaper>());
        e.Install<engine::InputSource>(std::make_unique<engine::HeadlessInput>());
        e.Install<engine::KeyValueStore>(std::make_unique<engine::MemoryStore>());
        content = std::move(*tandem::LoadGameContent(e, kContent).content);
    }
    tandem::ProgressKit& progress() { return *content.progress; }
};

// The world index, bonus flag and level number of the shipped level with the most cells.
struct Place {
    int world = 0;
    bool bonus = false;
    int level = 1;
    int cells = 0;
};
Place LargestLevel(tandem::ProgressKit& progress) {
    Place best;
    const auto& worlds = progress.worlds->assetsList;
    for (int w = 0; w < static_cast<int>(worlds.size()); ++w) {
        auto* main = dynamic_cast<tandem::LevelsList*>(worlds[static_cast<size_t>(w)].get());
        for (bool bonus : {false, true}) {
            tandem::LevelsList* list = bonus ? main->bonusLevels.get() : main;
            if (!list) continue;
            for (int i = 0; i < list->GetNumberOfLevels(); ++i) {
                const tandem::LevelImage* image = list->GetLevel(i);
                int cells = image->width() * image->height();
                if (cells > best.cells) best = {w, bonus, i + 1, cells};
            }
        }
    }
    return best;
}

// CPU time of the whole process, so work on other threads counts and time spent waiting does not.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FrameWhileAPawnMoves(benchmark::State& state) {
    Run run;
    Place place = LargestLevel(run.progress());
    tandem::PlaySceneOptions play;
    tandem::StartGame(run.e, run.content, play);
    run.progress().currentWorld->value = place.world;
    run.progress().bonusWorld->value = place.bonus;
    run.progress().currentLevel->value = place.level;
    run.e.scenes().Load(1);
    auto inputOn = [&] {
        auto* c = run.e.FindObjectOfType<tandem::ControlsSetter>();
        return c && c->inputOn();
    };
    run.runner.AdvanceUntil(inputOn, 60 * 30);
    // A move and its way back, found on the rules' copy of the board, so the board never changes.
    tandem::GameBrain* brain = run.e.FindObjectOfType<tandem::GameBrain>();
    tandem::BoardLoad board = tandem::BoardOfLevelImage(*brain->levels()->GetLevel(place.level - 1),
                                                        run.content.board.catalogue, "largest");
    tandem::BoardState start = tandem::BoardStateOf(*board.board);
    tandem::MoveToken go = tandem::MoveToken::RedForward, back = tandem::MoveToken::RedBackward;
    for (auto [g, b] : {std::pair{tandem::MoveToken::RedForward, tandem::MoveToken::RedBackward},
                        {tandem::MoveToken::BlueForward, tandem::MoveToken::BlueBackward},
                        {tandem::MoveToken::RedBackward, tandem::MoveToken::RedForward},
                        {tandem::MoveToken::BlueBackward, tandem::MoveToken::BlueForward}}) {
        tandem::BoardState s = start;
        tandem::MoveOutcome first = tandem::Apply(s, g);
        if (first.moved() && !first.broke && !first.doorsOpened && !first.won() &&
            tandem::Apply(s, b).moved()) {
            go = g, back = b;
            break;
        }
    }
    tandem::BoardKit& kit = *run.content.board.kit;
    const engine::Ref<tandem::GameEvent> requests[] = {kit.redForward, kit.redBackward,
                                                       kit.blueForward, kit.blueBackward};
    bool forward = true;
    int frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        run.runner.AdvanceUntil(inputOn, 600);
        requests[static_cast<int>(forward ? go : back)]->Raise();
        forward = !forward;
        // The frames of the move itself.
        for (int i = 0; i < 40; ++i) {
            double before = CpuSeconds();
            run.e.Frame(engine::HeadlessRunner::kDefaultStep);
            cpu += CpuSeconds() - before;
            ++frames;
        }
    }
    double perFrame = frames ? cpu / frames : 0;
    state.counters["board_cells"] = place.cells;
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["percent_of_16.7ms"] = perFrame / (1.0 / 60) * 100;
}
BENCHMARK(BM_FrameWhileAPawnMoves)->Iterations(20)->Unit(benchmark::kMillisecond);

// Resident memory now, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The process's peak resident memory since the last ResetPeakResident, in MiB.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Starts the peak over from the memory resident now, so that what ran before (the other
// benchmarks) does not count.
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_AutoplayWholeGame(benchmark::State& state) {
    constexpr int kPasses = 10;
    for (auto _ : state) {
        ResetPeakResident();
        Run run;
        tandem::AutoPlayer* player = nullptr;
        double firstPass = 0, afterFirst = 0, afterLast = 0, firstLevelPeak = 0;
        auto started = std::chrono::steady_clock::now();
        {
            engine::Engine::ConstructionScope scope(run.e);
            engine::SceneObject& o = run.e.CreateObject("AutoPlayer");
            o.DontDestroyOnLoad();
            player = &o.AddComponent<tandem::AutoPlayer>();
            player->kit = run.content.board.kit;
            player->progress = run.content.progress;
            player->catalogue = &run.content.board.catalogue;
            player->passes = kPasses;
            // The first line is the first level's outcome.
            player->onLine = [&](const std::string&) {
                if (firstLevelPeak == 0) firstLevelPeak = PeakResidentMiB();
            };
            player->onPass = [&](int pass) {
                if (pass == 1) {
                    firstPass =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                            .count();
                    afterFirst = ResidentMiB();
                }
                if (pass == kPasses) afterLast = ResidentMiB();
            };
        }
        // Straight into the play scene at the first level, as `tandem --autoplay` starts.
        tandem::StartGame(run.e, run.content, tandem::PlaySceneOptions{}, /*fromFirstLevel=*/true,
                          /*firstScene=*/1);
        const bool finished =
            run.runner.AdvanceUntil([&] { return player->finished(); }, 60 * 60 * 60 * 10);
        if (!finished || player->levelsPlayed() == 0) {
            state.SkipWithError(finished ? "the game played no level"
                                         : "the game did not finish its passes in time");
            return;
        }
        state.counters["levels"] = player->levelsPlayed();
        state.counters["all_perfect"] = player->allPerfect();
        state.counters["s_first_pass"] = firstPass;
        const double peak = PeakResidentMiB();
        state.counters["peak_MiB_first_level"] = firstLevelPeak;
        state.counters["peak_MiB"] = peak;
        state.counters["peak_x_first_level"] = firstLevelPeak > 0 ? peak / firstLevelPeak : 0;
        state.counters["MiB_after_pass_1"] = afterFirst;
        state.counters["MiB_after_pass_10"] = afterLast;
        state.counters["growth_MiB"] = afterLast - afterFirst;
    }
}
BENCHMARK(BM_AutoplayWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace {

// The console's report, noting whether any benchmark reported an error.
class ErrorNotingReporter : public benchmark::ConsoleReporter {
  public:
    ErrorNotingReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed |= run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

}  // namespace

// As benchmark_main, but a benchmark that found the game not played makes the program fail, so
// `make bench` stops there instead of printing an empty figure.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
