#pragma once

#include "engine/math/Vector2.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// Where the bridge may go, asked of the physics world on its named layers: a road's free path, an
// anchor's free spot, a piece crossing a road. Reads colliders only; changes nothing.
class BridgePlacementRules {
public:
    BridgePlacementRules() = delete;

    // The z rotation of a road from a to b: the angle from +x to b - a, or 180 minus it when b - a
    // points downward.
    static float RoadAngle(Vector2 a, Vector2 b);
    // A box of the road's length and 0.2 high, laid like a road from a to b and swept 0.1 along +x,
    // meets a vehicle ("Vehicles_1") or a road blocker ("RoadCollider").
    static bool RoadPathBlocked(Vector2 a, Vector2 b);
    // Nothing within 0.12 of pos on "Anchors", "RoadCollider" and "CollidableEnv", with
    // includeGameObjects also "GameObjects" and "Road". A hit on one of excludeObject's attached
    // pieces, on a child of excludeObject, or on an object already destroyed is tolerated.
    static bool CanCreateAnchorAtPosition(Vector2 pos, GameObject* excludeObject, bool includeGameObjects);
    // The middle 40 per cent of the segment from a to b crosses something on "Road" or
    // "BridgePieceShipCollider".
    static bool AnyRoadIntersectingPoints(Vector2 a, Vector2 b);

    static constexpr float kRoadSweepHeight = 0.2f;
    static constexpr float kRoadSweepDistance = 0.1f;
    static constexpr float kAnchorClearance = 0.12f;
};

}  // namespace vz::game
