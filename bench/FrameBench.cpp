#include <benchmark/benchmark.h>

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
