// How long `tandem check` takes on all shipped content, every level solved included (goal: under
// 2 s on the development machine).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "content/content_check.hpp"

namespace {

const std::string kContent = std::string(TANDEM_SOURCE_DIR) + "/content";

void BM_CheckShippedContent(benchmark::State& state) {
    size_t problems = 0;
    int levels = 0;
    for (auto _ : state) {
        tandem::ContentReport report = tandem::CheckContent(kContent);
        problems = report.problems.size();
        levels = report.levels;
        benchmark::DoNotOptimize(report);
    }
    if (problems) state.SkipWithError("the shipped content has problems: run tandem check");
    state.counters["levels"] = levels;
}
BENCHMARK(BM_CheckShippedContent)->Unit(benchmark::kMillisecond);

}  // namespace
