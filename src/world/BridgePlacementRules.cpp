/*
 * Answers yes or no questions about where a bridge piece fits by casting shapes against the
 * physics colliders. The functions share no state and can be called in any order; each query calls
 * EnsureNamed before it turns layer names into a mask.
 */
#include "world/BridgePlacementRules.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BridgeLayers.h"

namespace vz::game {

float BridgePlacementRules::RoadAngle(Vector2 a, Vector2 b) {
    Vector2 d = b - a;
    float angle = Vector2::Angle(Vector2::right(), d);
    // Angle has no sign, so a downward road needs mirroring. For d = (1, -1) it gives 45 and the
    // result is 135, which lays a box along the same line as -45 would.
    return d.y < 0.0f ? 180.0f - angle : angle;
}

bool BridgePlacementRules::RoadPathBlocked(Vector2 a, Vector2 b) {
    BridgeLayers::EnsureNamed();
    Vector2 size{Vector2::Distance(a, b), kRoadSweepHeight};
    Vector2 centre = a + (b - a) / 2.0f;
    RaycastHit2D hit = Physics2D::BoxCast(centre, size, RoadAngle(a, b), Vector2{0.01f, 0.0f}, kRoadSweepDistance,
                                          LayerMask::GetMask({"Vehicles_1", "RoadCollider"}));
    return static_cast<bool>(hit);
}

bool BridgePlacementRules::CanCreateAnchorAtPosition(Vector2 pos, GameObject* excludeObject, bool includeGameObjects) {
    BridgeLayers::EnsureNamed();
    uint32_t mask = includeGameObjects ? LayerMask::GetMask({"GameObjects", "Anchors", "Road", "RoadCollider", "CollidableEnv"})
                                       : LayerMask::GetMask({"Anchors", "RoadCollider", "CollidableEnv"});
    auto* excludedAnchor = excludeObject ? excludeObject->GetComponent<AnchorBehaviourScript>() : nullptr;
    for (Collider2D* collider : Physics2D::OverlapCircleAll(pos, kAnchorClearance, mask)) {
        GameObject* hit = collider ? collider->gameObject() : nullptr;
        if (!hit) continue;
        // An anchor being moved has its own body and pieces around the spot, and these must not
        // count against it. The first other hit refuses the position.
        if (excludedAnchor && excludedAnchor->IsObjectAttached(hit)) continue;
        Transform* parent = hit->transform()->parent();
        if (excludeObject && parent == excludeObject->transform()) continue;
        if (hit == excludeObject) continue;
        return false;
    }
    return true;
}

bool BridgePlacementRules::AnyRoadIntersectingPoints(Vector2 a, Vector2 b) {
    BridgeLayers::EnsureNamed();
    // Pieces that meet at a or b would otherwise count as crossings. From (0, 0) to (10, 0) the
    // ray runs from (3, 0) to (7, 0).
    Vector2 from = a + (b - a) * 0.3f;
    Vector2 to = b - (b - a) * 0.3f;
    Vector2 d = to - from;
    RaycastHit2D hit = Physics2D::Raycast(from, d, d.magnitude(), LayerMask::GetMask({"Road", "BridgePieceShipCollider"}));
    return static_cast<bool>(hit);
}

}  // namespace vz::game
