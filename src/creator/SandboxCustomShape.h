#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// A level's custom polygon shape: an outline drawn by the level author, extruded into a solid that
// is its own collider, fixed or falling, meeting the vehicles' layer or the road's.
class SandboxCustomShape : public Component {
public:
    static constexpr float kDepth = 1.0f;

    // Falls when a run starts; fixed otherwise.
    bool isDynamic = false;
    bool collideWithRoad = true;
    bool editable = false;
    // Draws the extruded outline.
    Handle<GameObject> meshObject;

    void Start() override;
    void OnDestroy() override;

    // A run begins: a falling shape starts to fall, a fixed one stays where it is.
    void StartSimulation();
    // The run ends: the shape is back where it stood when the run began, at rest.
    void StopSimulation();

    // The rigid body's mass; a mass that is not a positive number is ignored.
    void SetShapeMass(float mass);
    // The outline becomes the collider's path and the mesh is rebuilt from it. Outlines come from
    // level files of any origin: one that ghost terrain could not use changes nothing (log line).
    bool SetColliderPoints(std::span<const Vector2> points);
    // On the layer "Vehicles_1" when true, "Road" when false.
    void SetCollideWithRoad(bool value);
    void SetColor(Color color);
    // Stores the flag; editing itself is the creator screen's.
    void SetEditable(bool value) { editable = value; }

private:
    void Hold();

    Vector2 runStartPosition_;
    float runStartRotation_ = 0.0f;
    bool running_ = false;
};

}  // namespace vz::game
