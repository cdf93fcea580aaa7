// Saving and loading a bridge of 1,000 elements: each of encode and decode plus read must stay
// within 2 ms, since autosaves and the save dialog's previews run them on the main thread.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Log.h"
#include "levels/LevelManager.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UnlockablesManager.h"
#include "progress/UserProgressContainer.h"

namespace {

using vz::game::BridgeSaveCodec;
using Record = BridgeSaveCodec::ObjectSaveParameters;

// A plausible bridge: anchors on a grid and the pieces between neighbours, some of them split.
std::vector<Record> Bridge(int elements) {
    std::vector<Record> records;
    for (int i = 0; i < elements; ++i) {
        bool anchor = i % 3 == 0;
        Record r(i + 1, anchor ? 0 : i - 1, anchor ? 0 : i + 1, {i * 0.25f - 40.0f, (i % 17) * 0.33f}, anchor ? 0 : 1 + i % 8);
        r.rate = anchor ? 0.0f : 0.1f * (i % 10);
        if (i % 11 == 0) r.splitAID = i;
        r.isKinematic = i < 6;
        records.push_back(r);
    }
    return records;
}

void BM_BridgeSaveEncode(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const auto records = Bridge(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(BridgeSaveCodec::Encode(BridgeSaveCodec::MakeSaveJson(records, "benchmark", "")));
}
BENCHMARK(BM_BridgeSaveEncode)->Unit(benchmark::kMillisecond);

void BM_BridgeSaveDecodeRead(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const std::string save = BridgeSaveCodec::Encode(BridgeSaveCodec::MakeSaveJson(Bridge(1000), "benchmark", ""));
    std::vector<Record> out;
    for (auto _ : state) {
        out.clear();
        BridgeSaveCodec::ReadRecords(BridgeSaveCodec::Decode(save), out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_BridgeSaveDecodeRead)->Unit(benchmark::kMillisecond);

// The progress file is written in the frame after every change: its whole encoding must stay within
// 0.2 ms even with every level of the catalogue and every unlock recorded.
void BM_ProgressEncode(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    vz::game::UserProgressContainer record;
    vz::game::LevelManager catalogue;
    for (const auto& level : catalogue.GetLevels())
        record.SetLevelCompleted(level.levelName, vz::game::UserProgressContainer::CompletionState::UnderBudgetNoBreak);
    using Title = vz::game::UnlockablesManager::UnlockableTitle;
    for (int t = 0; t < static_cast<int>(Title::Count); ++t)
        record.SetUnlockableUnlocked(vz::game::UnlockablesManager::TitleName(static_cast<Title>(t)));
    state.counters["levels"] = static_cast<double>(record.levels.size());
    for (auto _ : state) benchmark::DoNotOptimize(BridgeSaveCodec::Encode(record.GETJsonRepresentation()));
}
BENCHMARK(BM_ProgressEncode)->Unit(benchmark::kMicrosecond);

}  // namespace
