/*
 * Makes level content by instantiating templates and hands each result to the caller without
 * keeping it. Terrain templates come from LayoutManager, looked up by theme, type and index or
 * width; the rest are fields of PrefabManager. Vehicles, boats and aircraft take two steps: an
 * event object is made, then LevelContentSetup gives it the template that Utilities finds for the
 * type. Both managers' instances are used without a null test, so they must be available first.
 */
#include "creator/CreatorManager.h"

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/LayoutManager.h"
#include "levels/LevelContentSetup.h"
#include "levels/TerrainComponent.h"

namespace vz::game {
namespace {

// The template is named by a pointer to a PrefabManager field, so it is read from the instance at
// each call.
GameObject* FromTemplate(Prefab PrefabManager::*field) {
    return (PrefabManager::Instance()->*field).Instantiate(Vector3{}, Quaternion::identity());
}

// Tests the template first, so a layout that LayoutManager cannot supply ends in a log line and
// null instead of an instantiation.
GameObject* TerrainFromTemplate(const Prefab& prefab) {
    if (!prefab) {
        Log::Error("No template found for the terrain layout");
        return nullptr;
    }
    return prefab.Instantiate();
}

}  // namespace

GameObject* CreatorManager::CreateTerrainOfTypeAndTheme(Static::TerrainType type, Static::Theme theme, int index) {
    GameObject* piece = TerrainFromTemplate(LayoutManager::Instance()->GetPrefabForLayoutOfTheme(theme, type, index));
    if (!piece) return nullptr;
    // A piece without a TerrainComponent is returned as it was made.
    if (auto* terrain = piece->GetComponentInChildren<TerrainComponent>(true)) {
        if (type == Static::TerrainType::Middle) {
            terrain->terrainType = TerrainComponent::TerrainType::Middle;
        } else if (type == Static::TerrainType::End) {
            // Only the component's fields are set here; the piece itself is not turned. A Start
            // piece gets neither change and keeps the template's values.
            terrain->flip = true;
            terrain->terrainType = TerrainComponent::TerrainType::Right;
        }
    }
    return piece;
}

// Unlike the lookup by index, this sets nothing on the TerrainComponent: type serves only to
// choose the template.
GameObject* CreatorManager::CreateTerrainOfTypeAndThemeAndWidth(Static::TerrainType type, Static::Theme theme,
                                                                float width) {
    return TerrainFromTemplate(LayoutManager::Instance()->GetPrefabForLayoutOfThemeAndWidth(theme, type, width));
}

GameObject* CreatorManager::CreateVehicle(Static::VehicleType vehicleType) {
    GameObject* event = FromTemplate(&PrefabManager::eventCar);
    // A vehicleType outside the enumeration still gives an event, because the empty reference is
    // handed on rather than tested here.
    if (event) LevelContentSetup::SetVehicleTemplate(event, Utilities::GetVehiclePrefabForVehicleType(vehicleType));
    return event;
}

GameObject* CreatorManager::CreateShip(Static::ShipType shipType) {
    GameObject* event = FromTemplate(&PrefabManager::eventShip);
    if (event) LevelContentSetup::SetCraftTemplate(event, Utilities::GetShipPrefabForVehicleType(shipType));
    return event;
}

GameObject* CreatorManager::CreateAirplane(Static::AirplaneType planeType) {
    // Aircraft share the boat's event template and SetCraftTemplate; only the lookup differs.
    GameObject* event = FromTemplate(&PrefabManager::eventShip);
    if (event) LevelContentSetup::SetCraftTemplate(event, Utilities::GetAirshipPrefabForVehicleType(planeType));
    return event;
}

GameObject* CreatorManager::CreatePistonEvent() { return FromTemplate(&PrefabManager::eventPistonOn); }
GameObject* CreatorManager::CreateRetriggerEvent() { return FromTemplate(&PrefabManager::eventRetrigger); }
GameObject* CreatorManager::CreateAnchor() { return FromTemplate(&PrefabManager::anchor); }
GameObject* CreatorManager::CreateAirBalloon() { return FromTemplate(&PrefabManager::hotAirBalloon); }
GameObject* CreatorManager::CreateTargetFlag() { return FromTemplate(&PrefabManager::targetFlag); }
GameObject* CreatorManager::CreateCheckpoint() { return FromTemplate(&PrefabManager::checkpoint); }
GameObject* CreatorManager::CreateCustomShape() { return FromTemplate(&PrefabManager::customShape); }
GameObject* CreatorManager::CreateRock() { return FromTemplate(&PrefabManager::underwaterRock1); }
GameObject* CreatorManager::CreateRamp() { return FromTemplate(&PrefabManager::ramp); }
GameObject* CreatorManager::CreatePlatform() { return FromTemplate(&PrefabManager::platformBase2); }
GameObject* CreatorManager::CreateBrickPile() { return FromTemplate(&PrefabManager::brickPile); }
GameObject* CreatorManager::CreateRockPile() { return FromTemplate(&PrefabManager::rockPile); }
GameObject* CreatorManager::CreateTopArch() { return FromTemplate(&PrefabManager::topArch); }

GameObject* CreatorManager::CreateScenery(Static::SceneryType sceneryType) {
    using S = Static::SceneryType;
    // There is no default case: a value without a case leaves the switch and reaches the null
    // return.
    switch (sceneryType) {
        case S::Rock_1:
        case S::Rock_2:
        case S::Rock_3: return CreateRock();
        case S::Ramp: return CreateRamp();
        case S::Platform: return CreatePlatform();
        case S::HotAirBalloon: return CreateAirBalloon();
        case S::BrickPile: return CreateBrickPile();
        case S::TopArch: return CreateTopArch();
        case S::RockPile: return CreateRockPile();
    }
    return nullptr;
}

}  // namespace vz::game
