// A term lookup runs for every label the interface fills: it must stay well under half a microsecond.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/text/Localization.h"
#include "ui/ScriptLocalization.h"
#include "ui/TermFiles.h"

namespace {

using vz::game::ScriptLocalization;

// Called before each timed loop. The terms are read from disk on the first call only, as the
// initialiser of a function-level static runs once; later calls just switch the language, so the
// benchmarks can run in any order or alone.
void LoadShippedTerms(const char* language) {
    static vz::Localization loc;
    static bool loaded = [] {
        vz::Log::SetConsoleEnabled(false);
        vz::game::TermFiles::Load(loc, std::filesystem::path(VZ_BENCH_SOURCE_DIR) / "data" / "terms");
        return true;
    }();
    (void)loaded;
    loc.SetCurrentLanguage(language);
}

void BM_TermProperty(benchmark::State& state) {
    LoadShippedTerms("German");
    for (auto _ : state) benchmark::DoNotOptimize(ScriptLocalization::Draw___Build());
}
BENCHMARK(BM_TermProperty);

void BM_TermGetLongKey(benchmark::State& state) {
    LoadShippedTerms("Japanese");
    for (auto _ : state) benchmark::DoNotOptimize(ScriptLocalization::Get("CanOnlySplitJointWhenHydraulicsExist"));
}
BENCHMARK(BM_TermGetLongKey);

// Times the path of a key that has no term, which the two lookups above do not take.
void BM_TermMissing(benchmark::State& state) {
    LoadShippedTerms("Korean");
    for (auto _ : state) benchmark::DoNotOptimize(ScriptLocalization::Get("Not a term at all"));
}
BENCHMARK(BM_TermMissing);

}  // namespace
