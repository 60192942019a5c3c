// Event broadcast against calling the same handlers directly, and the time of reusing a pooled
// copy (a figure: making a fresh copy is another way of doing it, not a floor under it).
#include "bench/BenchRatio.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PoolManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace mirel {
namespace {

// Times EventCenter dispatch and pooled spawning with Google Benchmark. Both sides of an event
// pair take their callbacks from Handlers, so they call the same method on the same shared sinks.
// The pool benchmark loads its template first and skips itself when that fails. main pairs
// benchmarks by name, so its strings must match the registered function names.
enum class BenchEvent { One = 0, Five = 1 };

struct Sink {
    int64_t hits = 0;
    // DoNotOptimize keeps the increment from being optimised away, so a handler always has some
    // work.
    void Hit() { benchmark::DoNotOptimize(++hits); }
};

std::vector<Sink>& Sinks() {
    // Callbacks hold pointers into this vector, so it must not be resized while they are in use.
    static std::vector<Sink> sinks(5);
    return sinks;
}

// count may be at most 5, the number of sinks; the index is not checked.
std::vector<Callback<>> Handlers(int count) {
    std::vector<Callback<>> handlers;
    for (int i = 0; i < count; ++i) handlers.emplace_back(&Sinks()[static_cast<size_t>(i)], &Sink::Hit);
    return handlers;
}

void Broadcast(benchmark::State& state, BenchEvent key, int count) {
    for (auto& h : Handlers(count)) EventCenter::AddListener(key, h);
    for (auto _ : state) EventCenter::Broadcast(key);
    // Rebuilt outside the timed loop with the same sinks and method, so removal must match
    // callbacks by what they are bound to.
    for (auto& h : Handlers(count)) EventCenter::RemoveListener(key, h);
}

void Direct(benchmark::State& state, int count) {
    const std::vector<Callback<>> handlers = Handlers(count);
    for (auto _ : state) {
        for (const auto& h : handlers) h();
        benchmark::ClobberMemory();
    }
}

void BM_EventBroadcast1(benchmark::State& state) { Broadcast(state, BenchEvent::One, 1); }
void BM_EventBroadcast1Floor(benchmark::State& state) { Direct(state, 1); }
void BM_EventBroadcast5(benchmark::State& state) { Broadcast(state, BenchEvent::Five, 5); }
void BM_EventBroadcast5Floor(benchmark::State& state) { Direct(state, 5); }
BENCHMARK(BM_EventBroadcast1);
BENCHMARK(BM_EventBroadcast1Floor);
BENCHMARK(BM_EventBroadcast5);
BENCHMARK(BM_EventBroadcast5Floor);

std::shared_ptr<Template> TipTemplate() {
    Resources::SetRoot(MIREL_ASSET_DIR);
    auto t = Resources::LoadTemplate("Corvel/Prefabs/Tip/Tip");
    if (!t) std::fprintf(stderr, "bench_frame: no template Corvel/Prefabs/Tip/Tip under %s\n", MIREL_ASSET_DIR);
    return t;
}

void BM_PoolReuse(benchmark::State& state) {
    auto tip = TipTemplate();
    if (!tip) return state.SkipWithError("no template");
    PoolManager::Despawn(PoolManager::Spawn(tip, {}));  // warm: one copy waits in the pool
    for (auto _ : state) {
        GameObject* copy = PoolManager::Spawn(tip, {10, 20, 0});
        benchmark::DoNotOptimize(copy);
        PoolManager::Despawn(copy);
    }
    // The library may call this function several times with growing iteration counts, so each call
    // warms and tears down its own pool.
    PoolManager::DestroyAllPools();
    Scene::Active().Clear();
}
BENCHMARK(BM_PoolReuse);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("event_broadcast_1", "BM_EventBroadcast1", "BM_EventBroadcast1Floor");
    mirel::bench::RegisterRatio("event_broadcast_5", "BM_EventBroadcast5", "BM_EventBroadcast5Floor");
    return mirel::bench::RunWithRatios(argc, argv);
}
