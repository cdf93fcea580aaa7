#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// One terrain piece of a level's ground: mirrors an end piece when it starts and stretches the
// bottom of its meshes (the extender) and its colliders down to a height, so that a piece placed
// high still reaches the ground below it.
class TerrainComponent : public Component {
public:
    // Same numbers as Static::TerrainType: Left is a start piece, Right an end piece.
    enum class TerrainType : int32_t { Left = 0, Right = 1, Middle = 2 };

    TerrainType terrainType = TerrainType::Left;
    bool flip = false;
    // Parts turned back after mirroring, so they show unmirrored.
    std::vector<Handle<GameObject>> excludeObjectsFromFlip;
    float height = 0.0f;
    // Destroyed with the piece.
    Handle<GameObject> terrainExtenderObject;
    float lowestAtRest = 0.0f;
    // The start-up height change is done or not wanted (a factory sets it on sandbox pieces).
    bool heightChanged = false;

    void Awake() override;
    // Unless heightChanged: keeps the piece's bottom at the world height it has at height 0. Then
    // mirrors the piece when flip is set.
    void Start() override;
    void OnDestroy() override;

    // Moves the bottom row of every direct child tagged "Terrain" to local height `value` and the
    // colliders with it (absolute form).
    void ChangeExtenderHeight(float value);
    // Moves the bottom rows by `value` and the colliders by the relative form; 0 does nothing.
    void ShiftExtenderHeightBy(float value);
    void SetAlreadyHeightChanged(bool value) { heightChanged = value; }
    float GetHeight() const { return height; }
    void ShiftHeightAndRebuild(float value);

private:
    std::vector<GameObject*> TerrainMeshChildren() const;
};

}  // namespace vz::game
