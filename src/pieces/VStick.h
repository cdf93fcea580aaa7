#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class VPoint;

// A distance constraint between two points of a verlet rope, carrying one mesh of the rope as its
// child. The stick object itself is laid out over its points; the mesh is one unit long along x.
class VStick : public Component {
public:
    Handle<VPoint> a;
    Handle<VPoint> b;
    // An end that is not movable is never moved by the relaxation.
    bool aMovable = true;
    bool bMovable = true;
    // Rest length.
    float hypotenuse = 0.0f;
    Handle<GameObject> segmentMeshObject;

    // Points closer than this are left alone: the correction would divide by their distance.
    static constexpr float kMinCorrectionDistance = 1e-6f;
    // A rest length shorter than the spacing pulls a chain whose ends are at full distance taut.
    static constexpr float kRestFraction = 0.9f;

    // Rest length = kRestFraction x the points' current distance.
    void CalculateHypotenuse();
    // Moves the movable ends half the way each toward the rest length.
    void Contract();
    // Takes go as the mesh: activated, made a child without keeping its world pose, laid out.
    void SetMeshObject(GameObject* go);
    void SetMeshVisible(bool value);
    // The sagging layout: over the two points.
    void UpdateMeshTransform();
    // A blend by t from the straight layout (mockPos, mockAngle in degrees, mockScale) at 0 to the
    // sagging one at 1.
    void UpdateMeshTransform(Vector2 mockPos, float mockAngle, float mockScale, float t);

    // False without both points.
    bool EndPositions(Vector2& pa, Vector2& pb) const;
};

}  // namespace vz::game
