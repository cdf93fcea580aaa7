// Loading the bundled budget histograms of the whole catalogue, as the statistics manager does when
// it starts (reading the resource file included).
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "progress/StatsManager.h"

namespace {

void BM_LoadBundledHistograms(benchmark::State& state) {
    vz::MainLoop::ResetEngine();
    auto* manager = vz::GameObject::Create("Stats")->AddComponent<vz::game::StatsManager>();
    for (auto _ : state) {
        manager->LoadCachedStats();
        benchmark::DoNotOptimize(manager->Stats().data());
    }
    state.counters["histograms"] = static_cast<double>(manager->Stats().size());
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_LoadBundledHistograms)->Unit(benchmark::kMillisecond);

}  // namespace
