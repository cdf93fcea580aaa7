#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/MainLoop.h"
#include "pieces/RopeAndDebrisTemplates.h"
#include "pieces/VRope.h"

namespace {

// One frame of N sagging verlet ropes of a given length: the per-frame solver cost that the
// rope-dynamics budget limits (5 ropes per step of the setting, about 2 sticks per metre each).
void BM_VerletRopes(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    vz::MainLoop::ResetEngine();
    vz::game::RopeAndDebrisTemplates::EnsureRegistered();
    const int ropes = static_cast<int>(state.range(0));
    const float length = static_cast<float>(state.range(1));
    for (int i = 0; i < ropes; ++i) {
        float y = static_cast<float>(i);
        vz::GameObject* a = vz::GameObject::Create("a");
        vz::GameObject* b = vz::GameObject::Create("b");
        a->transform()->SetPosition({0.0f, y, 0.0f});
        b->transform()->SetPosition({length, y, 0.0f});
        vz::GameObject* root = vz::TemplateRegistry::Instantiate(vz::game::RopeAndDebrisTemplates::kVerletRope);
        auto* rope = root->GetComponent<vz::game::VRope>();
        rope->a = a;
        rope->b = b;
        rope->CreateVerlet();
        rope->StartSimulation();
        // Slack, so every stick takes the sagging layout.
        b->transform()->SetPosition({length * 0.8f, y, 0.0f});
    }
    auto& loop = vz::MainLoop::Instance();
    loop.Frame(1.0 / 60.0);
    for (auto _ : state) loop.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * ropes);
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_VerletRopes)->Args({5, 10})->Args({15, 10})->Args({15, 40})->Unit(benchmark::kMicrosecond);

}  // namespace
