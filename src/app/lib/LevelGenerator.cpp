/*
 * Prices a level's planned bridge, derives the budget from that price and rebuilds terrain and
 * bridge in the live engine to get the data that is shipped. For each level, WriteLevel first has
 * MakeLevelConfig set budget and outlines, then passes that config to MakeSolutionRecords, which
 * builds the plan and snapshots it, and last writes both texts. The two building steps each reset
 * the process-wide engine on entry and on exit, so neither may run while a caller still uses a
 * scene. Piece indices are used unchecked throughout, so a plan must have been validated
 * beforehand.
 */
#include "app/lib/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/codec/Base64.h"
#include "engine/storage/AppPaths.h"
#include "engine/text/Localization.h"
#include "ui/TermFiles.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/MainLoop.h"
#include "levels/CollidersLayout.h"
#include "levels/LevelContainer.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/PieceTemplates.h"
#include "pieces/PistonBehaviourScript.h"
#include "progress/BridgeSaveCodec.h"

namespace vz::game {
namespace {

// The order is the numbering that pieces use: with 4 fixed anchors, index 5 is plan.anchors[1].
// MakeSolutionRecords fills its anchor list in the same order, so price and built bridge agree on
// what an index means.
std::vector<Vector2> PlanPoints(const LevelConfig& config, const BridgePlan& plan) {
    std::vector<Vector2> points;
    for (const LevelConfig::Anchor& a : config.anchors) points.push_back(a.pos);
    points.insert(points.end(), plan.anchors.begin(), plan.anchors.end());
    return points;
}

// The registrations come after the resets, so they belong to the new engine and not to the one
// just dropped.
void FreshEngine() {
    MainLoop::ResetEngine();
    PhysicsWorld::Reset();
    PrefabManager::Instance();
    PieceTemplates::RegisterAll();
}

}  // namespace

int32_t LevelGenerator::PlanCost(const LevelConfig& config, const BridgePlan& plan) {
    const std::vector<Vector2> points = PlanPoints(config, plan);
    int64_t total = 0;
    for (const BridgePlan::Piece& p : plan.pieces)
        total += WorldBehaviourScript::GetCostFor(
            p.brush, Vector2::Distance(points[static_cast<size_t>(p.a)], points[static_cast<size_t>(p.b)]));
    return static_cast<int32_t>(total);
}

// The first rule that applies wins: the level's own slack, then the title, then the place in the
// world. In a world of 4 levels, index 1 gets 0.4 - 0.3 * 1 / 3 = 0.3. A count below 2 returns
// early because count - 1 is the divisor.
float LevelGenerator::SlackFor(const LevelDescription& level, size_t index, size_t count) {
    if (level.slack) return *level.slack;
    if (level.title.find("Low Budget") != std::string::npos) return 0.05f;
    if (count < 2) return 0.4f;
    return 0.4f - 0.3f * static_cast<float>(index) / static_cast<float>(count - 1);
}

// A cost of 10000 with slack 0.4f comes to about 14000.00006; rounded to the cent it is 14000 and
// stays there, where a bare ceil would give 14500.
int32_t LevelGenerator::BudgetFor(int32_t cost, float slack) {
    // To the cent first, so a slack like 0.4f (a hair above 0.4) cannot push a round sum a step up.
    const double wanted = std::round(static_cast<double>(cost) * (1.0 + static_cast<double>(slack)) * 100.0) / 100.0;
    // The step is chosen by the sum before it is rounded up: 19,900 goes to 20,000 in steps of
    // 500, while 20,100 goes to 21,000 in steps of 1,000.
    const double step = wanted > 20000.0 ? 1000.0 : 500.0;
    // A cost of 0 gives a budget of 0 here, which the max below lifts to one step, 500.
    const double budget = std::ceil(wanted / step) * step;
    return static_cast<int32_t>(std::max(budget, step));
}

LevelConfig LevelGenerator::MakeLevelConfig(const LevelDescription& level) {
    // The slack follows the level's place in its world's catalogue, whichever levels are described.
    size_t index = 0, count = 1;
    // A level that the catalogue doesn't know keeps index 0 of 1, so without its own slack or a
    // "Low Budget" title it gets 0.4.
    if (const LevelManager::Level* entry = LevelManager::Instance()->GetLevelByName(level.name)) {
        const auto world = LevelManager::Instance()->GetLevelsOfCategory(entry->levelCategory);
        count = world.size();
        while (index < count && world[index]->levelName != level.name) ++index;
    }
    // Works on a copy, so the description stays as it was read. The price needs only anchor
    // positions and can be taken before any engine is running.
    LevelConfig config = level.config;
    config.resources.budget = BudgetFor(PlanCost(config, level.solution), SlackFor(level, index, count));

    // The outlines are the real pieces' colliders once they have taken their height.
    FreshEngine();
    GameObject* levelObject = LevelLoader::Instance()->LoadFromLevelConfig(config, false, false);
    MainLoop::Instance().Frame(1.0 / 60.0);
    std::vector<GameObject*> pieces;
    if (levelObject)
        if (auto* container = levelObject->GetComponent<LevelContainer>(); container && container->layoutContainer)
            for (int i = 0; i < container->layoutContainer->transform()->childCount(); ++i) {
                // The container may hold other children too; only those with the terrain tag
                // count, in child order.
                GameObject* child = container->layoutContainer->transform()->GetChild(i)->gameObject();
                if (child->CompareTag("TerrainLayout")) pieces.push_back(child);
            }
    // Outlines are paired by position: the i-th tagged child fills config.terrains[i], which
    // relies on the loader adding the pieces in the order of the config. Terrains beyond the
    // shorter list, or without colliders, keep the points they came with.
    for (size_t i = 0; i < config.terrains.size() && i < pieces.size(); ++i) {
        auto* colliders = pieces[i]->GetComponentInChildren<CollidersLayout>(true);
        if (colliders) config.terrains[i].points = colliders->GetColliderPoints();
    }
    MainLoop::ResetEngine();
    return config;
}

std::vector<LevelGenerator::ObjectSaveParameters> LevelGenerator::MakeSolutionRecords(const LevelConfig& config,
                                                                                      const BridgePlan& plan) {
    FreshEngine();
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    std::vector<GameObject*> anchors;
    // One counter serves anchors and pieces and starts above the highest fixed id: with fixed ids
    // 3 and 7, two planned anchors get 8 and 9 and the first piece gets 10.
    int32_t nextId = 1;
    for (const LevelConfig::Anchor& a : config.anchors) {
        anchors.push_back(world->CreateAnchorAtPosition(a.pos, true, false, a.id));
        nextId = std::max(nextId, a.id + 1);
    }
    for (Vector2 p : plan.anchors) anchors.push_back(world->CreateAnchorAtPosition(p, false, false, nextId++));
    // Holds one entry per planned piece, even if it is null, so that pieces[i] below still matches
    // plan.pieces[i].
    std::vector<GameObject*> pieces;
    for (const BridgePlan::Piece& p : plan.pieces)
        pieces.push_back(world->ConnectAnchors(anchors[static_cast<size_t>(p.a)], anchors[static_cast<size_t>(p.b)], p.brush,
                                               false, nextId++, true, false));
    MainLoop::Instance().Frame(1.0 / 60.0);
    // What the drawing tools set by hand, set on the live bridge, so each half stays with its anchor
    // whichever end the piece calls A once it has started.
    for (int i : plan.split)
        if (auto* anchor = anchors[static_cast<size_t>(i)]->GetComponent<AnchorBehaviourScript>())
            if (!anchor->shouldSplitForDrawBridge) anchor->SetShouldSplitForDrawBridge();
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
        const BridgePlan::Piece& p = plan.pieces[i];
        // A piece that could not be built is passed over here and does not stop the others.
        auto* piece = pieces[i] ? pieces[i]->GetComponent<BaseConnectingPiece>() : nullptr;
        if (!piece) continue;
        if (p.halfA >= 0) piece->SetSplitJointIndexForAnchor(anchors[static_cast<size_t>(p.a)], p.halfA);
        if (p.halfB >= 0) piece->SetSplitJointIndexForAnchor(anchors[static_cast<size_t>(p.b)], p.halfB);
        if (p.rate != 0.0f)
            if (auto* piston = pieces[i]->GetComponent<PistonBehaviourScript>()) piston->SetRate(p.rate);
    }
    MainLoop::Instance().Frame(1.0 / 60.0);
    // The snapshot has to come before the reset, while the world that holds the bridge still
    // exists.
    std::vector<ObjectSaveParameters> records = world->SnapshotBridge();
    MainLoop::ResetEngine();
    return records;
}

std::string LevelGenerator::SolutionText(const std::vector<ObjectSaveParameters>& records) {
    return Base64::Encode(BridgeSaveCodec::MakeSaveJson(records, "", ""));
}

// Call this before CatalogueLine, whose vehicle names are display strings. It changes the shared
// Localization, so the language stays English for the rest of the process.
void LevelGenerator::LoadEnglishTerms() {
    Localization& terms = Localization::Shared();
    TermFiles::Load(terms, AppPaths::ResourceFolder() / "terms");
    terms.SetCurrentLanguage(TermFiles::kBaseLanguage);
}

std::string LevelGenerator::CatalogueLine(const LevelConfig& config) {
    std::string digits = std::to_string(config.resources.budget), money;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of 3: for "12500" that is at i =
        // 2, giving "12,500". The test i > 0 keeps one from leading "500000".
        if (i > 0 && (digits.size() - i) % 3 == 0) money += ',';
        money += digits[i];
    }
    // Kinds keep the order in which they first appear among the events, so reordering a level's
    // vehicles can change its line.
    std::vector<Static::VehicleType> kinds;
    for (const LevelConfig::VehicleEvent& v : config.vehicleEvents)
        if (std::find(kinds.begin(), kinds.end(), v.vehicleType) == kinds.end()) kinds.push_back(v.vehicleType);
    std::string vehicles;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // With three kinds, the second is preceded by ", " and the third by " & ". A single kind
        // gets no separator.
        if (i > 0) vehicles += i + 1 == kinds.size() ? " & " : ", ";
        vehicles += Utilities::GetVehicleDisplayStringForVehicleType(kinds[i]);
    }
    return "$" + money + " - " + vehicles;
}

bool LevelGenerator::WriteWorld(const WorldDescription& world, const std::filesystem::path& dataFolder, std::string& error) {
    if (!FileSystem::CreateFolder(dataFolder / "levels") || !FileSystem::CreateFolder(dataFolder / "Solutions")) {
        error = "cannot make the folders under " + dataFolder.string();
        return false;
    }
    // Stops at the first level that fails; files of the levels before it stay written.
    for (const LevelDescription& level : world.levels)
        if (!WriteLevel(level, dataFolder, error)) return false;
    return true;
}

// Each file is replaced atomically, but the pair is not: the level file goes first, so if the
// solution then fails, the new level file is already in place.
bool LevelGenerator::WriteLevel(const LevelDescription& level, const std::filesystem::path& dataFolder, std::string& error) {
    const LevelConfig config = MakeLevelConfig(level);
    const std::string solution = SolutionText(MakeSolutionRecords(config, level.solution));
    const std::filesystem::path levelFile = dataFolder / "levels" / (level.name + ".json");
    const std::filesystem::path solutionFile = dataFolder / "Solutions" / (level.name + "_solution.txt");
    if (!FileSystem::WriteFileAtomic(levelFile, config.GETJsonRepresentation()) ||
        !FileSystem::WriteFileAtomic(solutionFile, solution)) {
        error = level.name + ": cannot write its files under " + dataFolder.string();
        return false;
    }
    return true;
}

}  // namespace vz::game
