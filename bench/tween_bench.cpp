// The tween engine advancing many running tweens for one frame: time per tween step (the
// ns_per_tween_step counter, printed in seconds with an SI prefix) and heap allocations per
// frame (expected: none once the tweens run).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/engine.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

// The counting operator new below frees with free(); GCC cannot see that it pairs with malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void Report(benchmark::State& state, long allocationsDuringRun) {
    state.counters["ns_per_tween_step"] = benchmark::Counter(
        static_cast<double>(kTweens),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocationsDuringRun) / static_cast<double>(state.iterations());
}

// Local-position tweens of 10 000 scene objects, looping back and forth so they never end.
void BM_TransformTweensFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = engine.CreateObject("cell").transform();
        TweenLocalPosition(t, Vec3{1, 2, 3}, 0.5f + 0.0001f * i)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutBack);
    }
    engine.Frame(kFrame);  // every tween starts (reads its start value)
    long before = allocations.load();
    for (auto _ : state) engine.Frame(kFrame);
    Report(state, allocations.load() - before);
}
BENCHMARK(BM_TransformTweensFrame)->Unit(benchmark::kMicrosecond);

// Generic float tweens (getter and setter), as material, alpha and volume tweens use them.
void BM_FloatTweensFrame(benchmark::State& state) {
    Engine engine;
    std::vector<float> values(kTweens, 0.0f);
    TweenManager& tweens = engine.Get<TweenManager>();
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.75f)
            .SetLoops(-1)
            .SetEase(Ease::InOutSine);
    }
    engine.Frame(kFrame);
    long before = allocations.load();
    for (auto _ : state) engine.Frame(kFrame);
    Report(state, allocations.load() - before);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweensFrame)->Unit(benchmark::kMicrosecond);

// The same number of tweens inside 2 500 looping sequences of four (two joined, two appended).
void BM_SequencedTweensFrame(benchmark::State& state) {
    Engine engine;
    TweenManager& tweens = engine.Get<TweenManager>();
    for (int i = 0; i < kTweens / 4; ++i) {
        Transform& t = engine.CreateObject("cell").transform();
        SequenceHandle s = tweens.CreateSequence();
        s.Append(TweenLocalPosition(t, Vec3{0, 1, 0}, 0.3f))
            .Join(TweenLocalScale(t, 2.0f, 0.3f))
            .Append(TweenLocalRotation(t, Vec3{0, 90, 0}, 0.3f))
            .Append(TweenLocalScale(t, 1.0f, 0.3f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
    engine.Frame(kFrame);
    long before = allocations.load();
    for (auto _ : state) engine.Frame(kFrame);
    Report(state, allocations.load() - before);
}
BENCHMARK(BM_SequencedTweensFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
