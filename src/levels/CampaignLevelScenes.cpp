/*
 * Turns level entries of scene type into registered scenes whose builders are stored for later.
 * The stored callback reads and parses the level text, creates the level object, applies the
 * level's parameters, then hangs one unlock holder under it for each title. Holders come last
 * because they need the level object as parent. Each unlock waits on the bus for the level-loaded
 * message before it shows its panel.
 */
#include "levels/CampaignLevelScenes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "progress/UnlockMaterial.h"
#include "progress/UnlockNewVehicle.h"

namespace vz::game {
namespace {

using Title = UnlockablesManager::UnlockableTitle;
using Category = LevelManager::LevelCategory;

bool IsCampaignCategory(Category c) {
    return c != Category::Tutorial && c != Category::Other && c != Category::Sandbox && c != Category::Count;
}

// The city car, road and wood come with the tutorial, which introduces them itself.
std::optional<Title> TitleForVehicle(Static::VehicleType type) {
    switch (type) {
        case Static::VehicleType::StationWagon: return Title::StationWagon;
        case Static::VehicleType::Van: return Title::Van;
        case Static::VehicleType::SchoolBus: return Title::Schoolbus;
        case Static::VehicleType::MonsterTruck: return Title::MonsterTruck;
        case Static::VehicleType::DumpTruck: return Title::DumpTruck;
        default: return std::nullopt;
    }
}

// A listening unlock whose panel comes up when the level has loaded, just before the broadcast that
// records the title, so only a first visit shows it.
template <typename T>
void AddUnlock(GameObject* holder, Title title, void (T::*show)()) {
    Handle<T> unlock = holder->AddComponent<T>(title, true);
    // The handle test covers an unlock that was destroyed before the message; the last argument
    // registers the listener under the unlock itself.
    Messenger::AddListener(StaticStrings::LevelFinishedLoading, [unlock, show] {
        if (unlock) (unlock.get()->*show)();
    }, unlock.get());
}

// Depends on the enum's order: DumpTruck has to stay the last vehicle title, with the materials
// numbered after it.
bool IsVehicleTitle(Title t) { return static_cast<int32_t>(t) <= static_cast<int32_t>(Title::DumpTruck); }

}  // namespace

std::vector<Title> CampaignLevelScenes::UnlockTitlesFor(const LevelConfig& config) {
    std::vector<Title> titles;
    auto add = [&](Title t) {
        // The linear search keeps first-use order, so events listed as Van, SchoolBus, Van give
        // Van, Schoolbus.
        if (std::find(titles.begin(), titles.end(), t) == titles.end()) titles.push_back(t);
    };
    for (const LevelConfig::VehicleEvent& v : config.vehicleEvents)
        if (auto t = TitleForVehicle(v.vehicleType)) add(*t);
    // With 2 pistons and the other three counts at 0, Hydraulic is the one material added; a
    // negative count would add its material too.
    const LevelConfig::Resources& r = config.resources;
    // A count of 0 offers nothing to introduce.
    if (r.numSegmentsStrong != 0) add(Title::Steel);
    if (r.numPistons != 0) add(Title::Hydraulic);
    if (r.numRopes != 0) add(Title::Cable);
    if (r.numCablesStrong != 0) add(Title::CableStrong);
    return titles;
}

GameObject* CampaignLevelScenes::Build(std::string_view levelName) {
    std::optional<std::string> text = LevelLoader::ReadLevelText(levelName);
    // A missing text and a text that fails to parse both end up as an empty config.
    std::optional<LevelConfig> config = text ? LevelConfig::LoadLevelConfigFromJSON(*text) : std::nullopt;
    if (!config) {
        Log::Error("Level scene {} has no readable level file; nothing built", levelName);
        return nullptr;
    }
    GameObject* levelObject = LevelLoader::Instance()->LoadFromLevelConfig(*config, false, false);
    if (!levelObject) return nullptr;
    LevelLoader::SetLevelParametersFromLevelConfig(*config, levelObject);
    for (Title title : UnlockTitlesFor(*config)) {
        GameObject* holder = GameObject::Create(std::string("Unlock ") + std::string(UnlockablesManager::TitleName(title)),
                                                levelObject->transform());
        if (IsVehicleTitle(title))
            AddUnlock(holder, title, &UnlockNewVehicle::ShowNewVehiclePanel);
        else
            AddUnlock(holder, title, &UnlockMaterial::ShowNewMaterialPanel);
    }
    return levelObject;
}

bool CampaignLevelScenes::BuildsScene(const LevelManager::Level& level) {
    return level.fileType == LevelManager::FileType::Scene && IsCampaignCategory(level.levelCategory);
}

void CampaignLevelScenes::EnsureRegistered() {
    for (const LevelManager::Level& level : LevelManager::Instance()->GetLevels()) {
        if (!BuildsScene(level)) continue;
        // Makes repeated calls harmless and leaves a scene registered elsewhere under this name in
        // place.
        if (SceneManager::HasScene(level.levelName)) continue;
        // The builder can run after this loop has ended, so it captures its own copy of the name.
        const std::string name = level.levelName;
        SceneManager::RegisterScene(name, [name](Scene&) { Build(name); });
    }
}

}  // namespace vz::game
