#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/Static.h"
#include "creator/SandboxBuilder.h"
#include "levels/LevelConfig.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// The level creator's single instance. Here: the factories of every kind of level content. The
// static play factories instantiate the play object from its template at the origin and set what
// depends on the requested type; callers place it. The sandbox side (SandboxBuilder) wraps play
// objects in the creator's editable containers; until the creator screen exists it makes nothing.
class CreatorManager : public Singleton<CreatorManager>, public SandboxBuilder {
public:
    // The start or end piece of that index (an end piece is the start piece mirrored) or a middle
    // piece, at the template's own place. None, with an error, when the layout has no template.
    static GameObject* CreateTerrainOfTypeAndTheme(Static::TerrainType type, Static::Theme theme, int index);
    static GameObject* CreateTerrainOfTypeAndThemeAndWidth(Static::TerrainType type, Static::Theme theme, float width);
    // The vehicle event, whose EventVehicleScript gets the vehicle's template.
    static GameObject* CreateVehicle(Static::VehicleType vehicleType);
    // The boat event, whose EventShip gets the boat's template.
    static GameObject* CreateShip(Static::ShipType shipType);
    // A boat event carrying an aircraft.
    static GameObject* CreateAirplane(Static::AirplaneType planeType);
    static GameObject* CreatePistonEvent();
    static GameObject* CreateRetriggerEvent();
    static GameObject* CreateAnchor();
    static GameObject* CreateAirBalloon();
    static GameObject* CreateTargetFlag();
    static GameObject* CreateCheckpoint();
    static GameObject* CreateCustomShape();
    static GameObject* CreateRock();
    static GameObject* CreateRamp();
    static GameObject* CreatePlatform();
    static GameObject* CreateBrickPile();
    static GameObject* CreateRockPile();
    static GameObject* CreateTopArch();
    // By type: the three rocks share one template; none for a value outside the enumeration.
    static GameObject* CreateScenery(Static::SceneryType sceneryType);

    // The bridge saves of the open layout: a new one is added, an old one replaced by a new one,
    // and the layout written again. No layout is ever open until the creator screen exists, so
    // both answer false and change nothing.
    bool AddNewSaveFile(const std::string& /*saveFile*/) { return false; }
    bool ReplaceSaveFile(const std::string& /*saveFile*/, const std::string& /*oldSaveFile*/) { return false; }
    // The level file record of the open layout; none while no layout is open.
    virtual std::optional<LevelConfig> MakeLelConfig() const { return std::nullopt; }

    // --- SandboxBuilder: nothing is wrapped yet ---
    void NewLevelLoading() override {}
    void SetThemeOnLoad(Static::Theme) override {}
    void FinishedLoadingLevel() override {}
    GameObject* CreateSandboxLayout(Static::TerrainType, float, Static::Theme, int, int) override { return nullptr; }
    GameObject* CreateSandboxVehicle(Static::VehicleType, int) override { return nullptr; }
    GameObject* CreateSandboxShip(Static::ShipType, int) override { return nullptr; }
    GameObject* CreateSandboxAirplane(Static::AirplaneType, int) override { return nullptr; }
    GameObject* CreateSandboxPistonEvent(int) override { return nullptr; }
    GameObject* CreateSandboxRetriggerEvent(int) override { return nullptr; }
    GameObject* CreateSandboxAnchor() override { return nullptr; }
    GameObject* CreateSandboxTargetFlag() override { return nullptr; }
    GameObject* CreateSandboxCheckpoint() override { return nullptr; }
    GameObject* CreateSandboxCustomShape(Static::Theme) override { return nullptr; }
    GameObject* CreateSandboxScenery(Static::SceneryType) override { return nullptr; }
    GameObject* CreateMainWaterBody(float) override { return nullptr; }
    void SetTerrainWidth(GameObject*, int) override {}
    void MoveToPosition(GameObject*, Vector3, bool) override {}
    void FlipHorizontal(GameObject*) override {}
    void SetTargetId(GameObject*, int) override {}
    void SetRotation(GameObject*, float) override {}
    void UpdateBlueprint(GameObject*) override {}
};

}  // namespace vz::game
