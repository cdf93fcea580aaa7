#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// A touch check: each press of the primary mouse button puts `sphere` where the pointer meets the
// plane z = 0, sized to stay about the same on screen at any zoom.
class DebugTouchStuff : public Component {
public:
    Handle<GameObject> sphere;

    void Update() override;

    // The main camera's orthographic size; 0 for a perspective camera or none.
    float GetCameraSize() const;
    // Where the ray from the main camera through the screen point meets z = 0.
    Vector3 GetPosition(Vector2 screenPoint) const;
    // origin - direction x origin.z / direction.z.
    static Vector3 CastRayToPlane(const Ray& ray);
};

}  // namespace vz::game
