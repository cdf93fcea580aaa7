#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"

namespace {

struct Busy : vz::Component {
    float value = 0.0f;
    void Start() override { vz::Messenger::AddListener("Tick", this, &Busy::OnTick); }
    void Update() override { value += 1.0f; }
    void FixedUpdate() override { value *= 0.5f; }
    void OnTick() { value -= 1.0f; }
};

// One frame of the loop with N components, each with Update, FixedUpdate and a bus listener,
// and one broadcast per frame.
void BM_Frame(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    vz::MainLoop::ResetEngine();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) vz::GameObject::Create("c")->AddComponent<Busy>();
    auto& loop = vz::MainLoop::Instance();
    loop.Frame(1.0 / 60.0);
    for (auto _ : state) {
        // 0.02 s per frame: exactly one physics step each time.
        loop.Frame(0.02);
        vz::Messenger::Broadcast("Tick");
    }
    state.SetItemsProcessed(state.iterations() * n);
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

struct Plain : vz::Component {
    int wakes = 0;
    void Awake() override { ++wakes; }
    void OnDestroy() override { --wakes; }
};

enum class Teardown { Reset, DestroyEach };

// Tearing down N objects of one component each: an engine reset (what a scene load does to the
// old scene), or Destroy on every object and one frame.
void BM_SceneTeardown(benchmark::State& state, Teardown how) {
    vz::Log::SetConsoleEnabled(false);
    vz::MainLoop::ResetEngine();
    const int n = static_cast<int>(state.range(0));
    auto& loop = vz::MainLoop::Instance();
    std::vector<vz::GameObject*> objects(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& go : objects) {
            go = vz::GameObject::Create("o");
            go->AddComponent<Plain>();
        }
        loop.Frame(0.0);
        state.ResumeTiming();
        if (how == Teardown::Reset) {
            vz::MainLoop::ResetEngine();
        } else {
            for (vz::GameObject* go : objects) vz::Destroy(go);
            loop.Frame(0.0);
        }
    }
    state.counters["per_object"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    vz::MainLoop::ResetEngine();
}
BENCHMARK_CAPTURE(BM_SceneTeardown, reset, Teardown::Reset)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneTeardown, destroy_each, Teardown::DestroyEach)
    ->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
