#pragma once

#include "engine/scene/Component.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// One half of a broken piece: laid out from the anchor it stays on toward the break, hinged to that
// anchor and set swinging. The world controller makes two per break and destroys them at the stop.
class BrokenPieceScript : public Component {
public:
    static constexpr float kMass = 0.1f;
    static constexpr float kAngularDrag = 2.0f;
    // Whole degrees per second, the upper bound excluded.
    static constexpr int kMinSpin = 100;
    static constexpr int kMaxSpin = 200;
    // Shorter halves keep no collider.
    static constexpr float kMinShapeLength = 0.01f;

    // Places the half from `from` toward `to` with the given length (the mesh is one unit long
    // along x) and hinges its near end to the body of `from`. Equal ends lay it out along x.
    void AttachBetween(GameObject* from, GameObject* to, float length);
    // Enables or disables every renderer under the debris, inactive children included.
    void ShowGeometry(bool value);
};

}  // namespace vz::game
