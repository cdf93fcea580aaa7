/*
 * Presents a newly introduced vehicle on the HUD panel with its name and its template from
 * PrefabManager. The title selects both, and a title already recorded shows nothing.
 */
#include "progress/UnlockNewVehicle.h"

#include "core/PrefabManager.h"
#include "core/SFXManager.h"
#include "progress/UnlockPanels.h"

namespace vz::game {

std::string UnlockNewVehicle::GetVehicleName() const {
    return std::string(UnlockablesManager::TitleName(unlockableTitle));
}

std::string UnlockNewVehicle::GetVehicleDescription() const { return GetVehicleName(); }

// The pointer leads into PrefabManager's own member, so the caller must not delete it or keep it
// beyond the manager's life.
const Prefab* UnlockNewVehicle::GetVehiclePrefab() const {
    PrefabManager* prefabs = PrefabManager::Instance();
    switch (unlockableTitle) {
        case UnlockableTitle::Car: return &prefabs->vehicleCar;
        case UnlockableTitle::StationWagon: return &prefabs->vehicleStationWagon;
        case UnlockableTitle::Van: return &prefabs->vehicleVan;
        case UnlockableTitle::Schoolbus: return &prefabs->vehicleSchoolbus;
        case UnlockableTitle::MonsterTruck: return &prefabs->vehicleMonsterTruck;
        case UnlockableTitle::DumpTruck: return &prefabs->vehicleDumpTruck;
        default: return nullptr;
    }
}

void UnlockNewVehicle::ShowNewVehiclePanel() {
    // Call this before PerformUnlock for the same title; once it is recorded, neither sound nor
    // panel follows.
    if (IsRecorded()) return;
    SFXManager::Instance()->PlayAttentionSound();
    UnlockPanels::Current().ShowNewVehiclePanel(GetVehicleName(), GetVehiclePrefab(), GetVehicleDescription());
}

}  // namespace vz::game
