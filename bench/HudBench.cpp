#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Log.h"
#include "engine/time/MainLoop.h"
#include "levels/LevelManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"

// Every heap allocation of the program is counted, so the benchmark can show the step makes none.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// These replace the pair above together, so malloc and free do meet; the compiler cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// The HUD's per-frame key step in a level with no key down: the input gates, the bindings asked
// on every use, the panel check and the key polls of the whole table. The level is a workshop
// item, whose name is a long file path, so a copy of it would show as an allocation.
void BM_HudKeyStepNoKeyDown(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    vz::MainLoop::ResetEngine();
    vz::game::LevelManager::Instance()->LoadLevelExplicit(
        {"/home/player/.local/share/vuzazev/sandboxlayouts/A long workshop layout name.kvl",
         vz::game::LevelManager::LevelCategory::Other, "Workshop level", "", vz::game::LevelManager::FileType::WorkshopItem, ""});
    vz::MainLoop::Instance().Frame(1.0 / 60.0);  // the scene change that entering a level asks for
    vz::game::DesktopUIManager* hud = vz::game::DesktopUIManagerBuilder::Build();
    vz::MainLoop::Instance().Frame(1.0 / 60.0);  // starts the HUD and the overlay host
    if (!hud->world() || hud->world()->LevelFileType() != vz::game::LevelManager::FileType::WorkshopItem) {
        state.SkipWithError("the workshop level is not current");
        return;
    }
    hud->Update();
    const long long before = g_allocations.load();
    for (auto _ : state) hud->Update();
    const long long made = g_allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_HudKeyStepNoKeyDown);

}  // namespace
