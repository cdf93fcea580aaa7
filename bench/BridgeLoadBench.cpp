// A saved bridge loaded from its slot file onto a level: the reset, the rebuild of every element,
// the clean-up, and the frames in which the pieces start and the bridge is priced. A load of a
// large bridge of 1,000 elements should stay within 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/AppPaths.h"
#include "engine/time/MainLoop.h"
#include "levels/LevelManager.h"
#include "progress/UserProgressManager.h"
#include "world/WorldBehaviourScript.h"

namespace {

using vz::game::LevelManager;
using vz::game::UserProgressManager;
using vz::game::WorldBehaviourScript;
using Record = WorldBehaviourScript::ObjectSaveParameters;

// A truss from the level anchor 5 at (0, 0): a deck of roads every metre, a top chord of anchors
// 1.5 m above, and wood verticals and diagonals between them.
std::vector<Record> Truss(int columns) {
    std::vector<Record> out;
    int32_t next = 100;
    std::vector<int32_t> deck{5};
    std::vector<int32_t> top;
    for (int i = 1; i <= columns; ++i) {
        out.emplace_back(next, 0, 0, vz::Vector2{static_cast<float>(i), 0.0f}, 0);
        deck.push_back(next++);
    }
    for (int i = 0; i <= columns; ++i) {
        out.emplace_back(next, 0, 0, vz::Vector2{static_cast<float>(i), 1.5f}, 0);
        top.push_back(next++);
    }
    for (int i = 0; i < columns; ++i) {
        out.emplace_back(next++, deck[i], deck[i + 1], vz::Vector2{}, 1);
        out.emplace_back(next++, deck[i], top[i], vz::Vector2{}, 2);
        out.emplace_back(next++, deck[i], top[i + 1], vz::Vector2{}, 2);
    }
    return out;
}

void BM_BridgeFullLoad(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "vz-bridge-load-bench";
    std::filesystem::create_directories(data);
    vz::AppPaths::SetDataRoot(data);
    vz::MainLoop::ResetEngine();
    vz::game::PrefabManager::Instance();
    const std::string level = std::string(VZ_BENCH_SOURCE_DIR) + "/tests/world/fixtures/no_clash.json";
    LevelManager::Instance()->LoadLevelExplicit(
        LevelManager::Level(level, LevelManager::LevelCategory::Other, "Benchmark", "", LevelManager::FileType::WorkshopItem, ""));
    vz::MainLoop::Instance().Frame(1.0 / 60.0);
    vz::MainLoop::Instance().Frame(1.0 / 60.0);
    auto* world = vz::FindObjectOfType<WorldBehaviourScript>(false);
    const std::vector<Record> bridge = Truss(200);
    const std::string slot = (data / "truss.save").string();
    if (!world || !UserProgressManager::SaveCampaignLevelProgressToFullFilePath(bridge, slot, "truss")) {
        state.SkipWithError("no level or no slot file");
        return;
    }
    state.counters["elements"] = static_cast<double>(bridge.size());
    for (auto _ : state) {
        world->GUILoadFromFullFilePath(slot, true);
        // The frame of the load ends with the modifiers check; the next starts the pieces and prices them.
        vz::MainLoop::Instance().Frame(1.0 / 60.0);
        vz::MainLoop::Instance().Frame(1.0 / 60.0);
    }
    if (world->GetAllSimulationObjects(false, true).size() != bridge.size())
        state.SkipWithError("the bridge did not load whole");
    vz::MainLoop::ResetEngine();
    vz::AppPaths::SetDataRoot({});
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BridgeFullLoad)->Unit(benchmark::kMillisecond);

}  // namespace
