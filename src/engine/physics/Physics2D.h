#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/LayerMask.h"

namespace vz {

class Collider2D;

// World-wide settings and queries of the 2D physics. Queries take a layer mask (LayerMask::GetMask)
// and see the poses of the last step, after teleporting what code moved since (autoSyncTransforms).
// Angles are in degrees.
class Physics2D {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Triggers answer queries (default on).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // A ray or cast that starts inside a collider hits it at distance 0 (default on).
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    // Teleports every body whose transform code moved, now.
    static void SyncTransforms();

    // The 32x32 layer collision matrix (all pairs collide by default). It decides which colliders
    // touch at all, triggers included; a change ends contacts between pairs it now ignores at the
    // next step. An object's own layer is read when two colliders first come near each other.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) { SetLayerCollision(layerA, layerB, !ignore); }
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);

    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = LayerMask::Everything);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = LayerMask::Everything);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  uint32_t layerMask = LayerMask::Everything);
    // The axis-aligned rectangle with corners a and b.
    static Collider2D* OverlapArea(Vector2 a, Vector2 b, uint32_t layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 a, Vector2 b, uint32_t layerMask = LayerMask::Everything);

    // The nearest hit along direction (normalised here) within distance. A zero direction tests the
    // origin point only.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = LayerMask::Everything);
    // Every collider hit, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                uint32_t layerMask = LayerMask::Everything);
    // Sweeps a box rotated by angle from origin along direction; the nearest collider it meets.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = LayerMask::Everything);
};

}  // namespace vz
