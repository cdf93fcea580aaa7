/*
 * Captures the placed scene objects as a LevelConfig by walking the direct children of the layout
 * and events containers. Tags decide what a layout object becomes, and LevelContentSetup adds the
 * flag and event entries. AddTerrains is shared by the full export and by the call that only
 * refreshes the terrain list of an existing config.
 */
#include "levels/LevelContainer.h"

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "levels/CollidersLayout.h"
#include "levels/LevelContentSetup.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "levels/TerrainComponent.h"
#include "pieces/AnchorBehaviourScript.h"

namespace vz::game {
namespace {

// The list is a snapshot of the direct children in index order; an unset container gives an empty
// list, so callers need no check of their own.
std::vector<GameObject*> Children(const Handle<GameObject>& container) {
    std::vector<GameObject*> children;
    if (!container) return children;
    const Transform* t = container->transform();
    for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i)->gameObject());
    return children;
}

Vector2 PositionOf(const GameObject* go) { return Utilities::V3toV2(go->transform()->position()); }

}  // namespace

void LevelContainer::AddTerrains(LevelConfig& levelConfig) const {
    for (GameObject* child : Children(layoutContainer)) {
        if (!child->CompareTag("TerrainLayout")) continue;
        auto* terrain = child->GetComponent<TerrainComponent>();
        if (!terrain) continue;
        Static::TerrainType type;
        switch (terrain->terrainType) {
            case TerrainComponent::TerrainType::Left: type = Static::TerrainType::Start; break;
            case TerrainComponent::TerrainType::Right: type = Static::TerrainType::End; break;
            case TerrainComponent::TerrainType::Middle: type = Static::TerrainType::Middle; break;
            // This continues the loop, not the switch, so type has a value whenever the code below
            // runs.
            default: continue;
        }
        auto* colliders = child->GetComponentInChildren<CollidersLayout>(true);
        std::vector<Vector2> outline;
        if (colliders) outline = colliders->GetColliderPoints().value_or(std::vector<Vector2>{});
        // A scene piece is recorded with an empty name, index 0 and width 4 whatever its role;
        // without a collider layout the outline is empty too.
        levelConfig.AddTerrainLayout("", PositionOf(child), type, 0, 4, std::move(outline));
    }
}

LevelConfig LevelContainer::GenerateLevelConfig() const {
    LevelConfig c;
    if (eventManager && eventManager->GetNodeSystem()) c.nodeSystem = *eventManager->GetNodeSystem();
    // Without level parameters the config keeps its own defaults, budget 0 and 99 of each piece.
    if (levelParameters) {
        const LevelParametersScript& p = *levelParameters;
        c.resources = {p.budgetAvailable, p.numRoads,  p.numSegments, p.numSegmentsStrong,
                       p.numPistons,      p.numRopes, p.numCablesStrong};
    }
    AddTerrains(c);
    for (GameObject* child : Children(layoutContainer)) {
        const Vector2 pos = PositionOf(child);
        const Vector3 scale = child->transform()->localScale();
        if (child->CompareTag("Anchor")) {
            auto* anchor = child->GetComponentInChildren<AnchorBehaviourScript>(true);
            // An anchor object without the script is still recorded, with id 0.
            c.AddAnchorAtPosition(pos, anchor ? anchor->objectID : 0);
        } else if (child->CompareTag("Ramp")) {
            c.AddScenery(Static::SceneryType::Ramp, pos, {scale.x, scale.y});
        } else if (child->CompareTag("Balloon")) {
            c.AddScenery(Static::SceneryType::HotAirBalloon, pos, {scale.x, scale.y});
        } else if (child->CompareTag("Platform")) {
            c.AddScenery(Static::SceneryType::Platform, pos, {scale.x, scale.y});
        } else if (child->CompareTag("Rock")) {
            c.AddScenery(Static::SceneryType::Rock_1, pos, {scale.x, scale.y});
        } else if (child->CompareTag("TargetFlag")) {
            LevelContentSetup::AddFlagEntry(child, c);
        }
    }
    for (GameObject* child : Children(eventsContainer)) LevelContentSetup::AddEventEntry(child, c);
    return c;
}

void LevelContainer::PopulateLevelConfigWithGhostTerrains(LevelConfig& levelConfig) const {
    // AddTerrains only appends, so without clearing, the old pieces would stay next to the new
    // ones.
    levelConfig.terrains.clear();
    AddTerrains(levelConfig);
}

}  // namespace vz::game
