// Tween update and routine resume costs, each against a raw loop doing the same arithmetic.
#include "tests/support/AllocationCounter.h"
#include "bench/BenchRatio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mirel {
namespace {

constexpr int kCount = 10000;
constexpr float kDt = 1 / 60.0f;

// The same values for the tweens and for the raw loop: anchored moves that yoyo for ever.
struct Motion {
    Vector2 from, to;
    float duration;
    Ease ease;
};

Motion MotionOf(int i) {
    const float f = static_cast<float>(i);
    return {{f, -f}, {f + 300, 200 - f}, 0.5f + 0.0001f * f, kDefaultEase};
}

void ReportAllocations(benchmark::State& state, size_t before) {
    const double perFrame = static_cast<double>(testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("running tweens allocated on the heap");
}

// One frame of the tween manager with 10,000 running anchored moves on as many nodes.
void BM_TweenUpdate(benchmark::State& state) {
    GameObject* canvas = GameObject::Create("Canvas");
    for (int i = 0; i < kCount; ++i) {
        Motion m = MotionOf(i);
        RectTransform& rt = GameObject::Create("node", canvas)->transform();
        rt.setAnchoredPosition(m.from);
        Tweens::AnchorMove(rt, m.to, m.duration).SetEase(m.ease).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = TweenManager::Instance();
    for (int i = 0; i < 3; ++i) {  // every tween has started and read its start value
        Time::BeginFrame(kDt);
        manager.OnFrame();
    }
    const size_t before = testing::AllocationCount();
    for (auto _ : state) {
        Time::BeginFrame(kDt);
        manager.OnFrame();
    }
    ReportAllocations(state, before);
    state.counters["tweens"] = manager.ActiveCount();
    Scene::Active().Clear();
    Time::Reset();
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

// The same easings over the same values, in a plain loop over an array.
void BM_TweenUpdateFloor(benchmark::State& state) {
    struct Raw {
        Motion m;
        float elapsed = 0;
        bool backward = false;
    };
    std::vector<Raw> raw;
    std::vector<Vector2> out(kCount);
    for (int i = 0; i < kCount; ++i) raw.push_back({MotionOf(i)});
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            Raw& r = raw[static_cast<size_t>(i)];
            r.elapsed += kDt;
            if (r.elapsed >= r.m.duration) {
                r.elapsed -= r.m.duration;
                r.backward = !r.backward;
            }
            float p = r.elapsed / r.m.duration;
            if (r.backward) p = 1 - p;
            out[static_cast<size_t>(i)] = Vector2::Lerp(r.m.from, r.m.to, EvaluateEase(r.m.ease, p));
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenUpdateFloor)->Unit(benchmark::kMicrosecond);

class RoutineHost : public Component {};

Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

// A frame of the scene resuming 10,000 routines that each wait for the next frame.
void BM_RoutineResume(benchmark::State& state) {
    RoutineHost* host = GameObject::Create("host")->AddComponent<RoutineHost>();
    int ticks = 0;
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(Ticker(ticks));
    Scene::Active().Step(kDt);
    for (auto _ : state) Scene::Active().Step(kDt);
    benchmark::DoNotOptimize(ticks);
    Scene::Active().Clear();
    Time::Reset();
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// The least a coroutine can be: suspended at every step, resumed by its bare handle.
struct RawTicker {
    struct promise_type {
        RawTicker get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

RawTicker RawTick(int& ticks) {
    for (;;) {
        ++ticks;
        co_await std::suspend_always{};
    }
}

// As many coroutines doing the same step, each resumed through coroutine_handle::resume.
void BM_RoutineResumeFloor(benchmark::State& state) {
    int ticks = 0;
    std::vector<std::coroutine_handle<RawTicker::promise_type>> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(RawTick(ticks).handle);
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ticks);
    for (auto h : handles) h.destroy();
}
BENCHMARK(BM_RoutineResumeFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::bench::RegisterRatio("tween_update", "BM_TweenUpdate", "BM_TweenUpdateFloor");
    mirel::bench::RegisterRatio("routine_resume", "BM_RoutineResume", "BM_RoutineResumeFloor");
    return mirel::bench::RunWithRatios(argc, argv);
}
