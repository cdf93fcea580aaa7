#include <benchmark/benchmark.h>

#include "core/SettingsManager.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PieceTemplates.h"
#include "world/WorldBehaviourScript.h"

namespace {

using vz::game::WorldBehaviourScript;
using Brush = WorldBehaviourScript::BrushType;

// What the release of one drag does on a long bridge: a wood piece drawn from an anchor into empty
// space (a new anchor and its undo step), auto-triangulation from the new anchor over every anchor
// of the bridge, and the orphan clean-up. The bridge is a two-row truss of 1,000 anchors.
void BM_DrawRelease(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
    vz::game::PieceTemplates::RegisterAll();
    vz::game::SettingsManager::Instance()->autoTriangulateEnabled = true;
    WorldBehaviourScript* w = WorldBehaviourScript::Instance();
    constexpr int kColumns = 500;
    std::vector<vz::GameObject*> bottom, top;
    for (int i = 0; i < kColumns; ++i) {
        bottom.push_back(w->CreateAnchorAtPosition({static_cast<float>(i), 0.0f}, i == 0 || i == kColumns - 1));
        top.push_back(w->CreateAnchorAtPosition({static_cast<float>(i), 1.0f}, false));
    }
    for (int i = 0; i < kColumns; ++i) {
        w->ConnectAnchors(bottom[i], top[i], Brush::BrushSegment);
        if (i + 1 == kColumns) continue;
        w->ConnectAnchors(bottom[i], bottom[i + 1], Brush::BrushRoad);
        w->ConnectAnchors(top[i], top[i + 1], Brush::BrushSegment);
        w->ConnectAnchors(bottom[i], top[i + 1], Brush::BrushSegmentStrong);
    }
    auto& loop = vz::MainLoop::Instance();
    loop.Frame(1.0 / 60.0);
    w->brushType = Brush::BrushSegment;
    w->drawingMaxLength = 2.03f;
    int column = 0;
    for (auto _ : state) {
        vz::GameObject* from = top[static_cast<size_t>(100 + column % 300)];
        w->selectedAnchor = from;
        vz::Vector2 to = vz::game::BaseGamePiece::PlanePosition(from) + vz::Vector2{0.5f, 1.0f};
        vz::GameObject* made = w->AttemptToCreateAnchorAndConnect(nullptr, to, to);
        w->AutoTriangulate(made, Brush::BrushSegment);
        w->RemoveOrphanAnchors(true);
        state.PauseTiming();
        w->RemoveGameObject(made);
        loop.Frame(1.0 / 60.0);
        ++column;
        state.ResumeTiming();
    }
    state.counters["anchors"] = static_cast<double>(w->GetAllAnchors(true).size());
    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
}
BENCHMARK(BM_DrawRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
