#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "world/ArcTracer.h"

namespace {

// Snapping a drawn piece onto a traced 20 m arc runs every drawing frame near the trace.
// Budget: 0.3 ms.
void BM_ClosestPointOnTwentyMetreArc(benchmark::State& state) {
    vz::MainLoop::ResetEngine();
    auto* tracer = vz::GameObject::Create("Tracer")->AddComponent<vz::game::ArcTracer>();
    tracer->SetShapeSilent(3);
    tracer->StartDrawingFrom({0, 0});
    tracer->ContinueDrawingTo({18.5f, 0});
    tracer->ContinueDrawingTo({18.5f, 0});
    if (!tracer->Finish() || tracer->chordLength < 19.5f || tracer->chordLength > 21.0f) {
        state.SkipWithError(("the arc is " + std::to_string(tracer->chordLength) + " m long").c_str());
        return;
    }
    // A pointer near the middle of the sag, where the two searched intervals are widest.
    const vz::Vector2 pointer = tracer->Curve().PointAt(0.47f) + vz::Vector2{0.05f, 0.1f};
    vz::Vector2 out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tracer->ClosestPointOnLineTo(pointer, 0.25f, 999.0f, {0, 0}, out));
        benchmark::DoNotOptimize(out);
    }
    vz::MainLoop::ResetEngine();
}
BENCHMARK(BM_ClosestPointOnTwentyMetreArc)->Unit(benchmark::kMicrosecond);

}  // namespace
