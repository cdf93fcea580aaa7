#pragma once

#include "core/Static.h"
#include "engine/math/Vector3.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// What the level loader asks of the level creator when it builds a level into the sandbox: the
// editable containers of each kind of content and the few container operations the load needs.
// Every factory returns the container object, or none when nothing was made (the loader then
// skips that element).
class SandboxBuilder {
public:
    virtual ~SandboxBuilder() = default;

    virtual void NewLevelLoading() = 0;
    virtual void SetThemeOnLoad(Static::Theme theme) = 0;
    virtual void FinishedLoadingLevel() = 0;

    virtual GameObject* CreateSandboxLayout(Static::TerrainType type, float xPos, Static::Theme theme, int index,
                                            int width) = 0;
    virtual GameObject* CreateSandboxVehicle(Static::VehicleType vehicleType, int group) = 0;
    virtual GameObject* CreateSandboxShip(Static::ShipType shipType, int targetId) = 0;
    virtual GameObject* CreateSandboxAirplane(Static::AirplaneType planeType, int targetId) = 0;
    virtual GameObject* CreateSandboxPistonEvent(int targetId) = 0;
    virtual GameObject* CreateSandboxRetriggerEvent(int targetId) = 0;
    virtual GameObject* CreateSandboxAnchor() = 0;
    virtual GameObject* CreateSandboxTargetFlag() = 0;
    virtual GameObject* CreateSandboxCheckpoint() = 0;
    virtual GameObject* CreateSandboxCustomShape(Static::Theme theme) = 0;
    virtual GameObject* CreateSandboxScenery(Static::SceneryType sceneryType) = 0;
    virtual GameObject* CreateMainWaterBody(float width) = 0;

    // Container operations.
    virtual void SetTerrainWidth(GameObject* layoutContainer, int width) = 0;
    virtual void MoveToPosition(GameObject* container, Vector3 position, bool moveAttachedObjects) = 0;
    virtual void FlipHorizontal(GameObject* container) = 0;
    virtual void SetTargetId(GameObject* container, int targetId) = 0;
    virtual void SetRotation(GameObject* container, float degrees) = 0;
    virtual void UpdateBlueprint(GameObject* checkpointContainer) = 0;
};

}  // namespace vz::game
