#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class BaseConnectingPiece;
class VPoint;
class VStick;

// The sagging, swinging look of a rope or steel cable during a run: a chain of points and sticks
// relaxed every frame between the piece's two ends. Purely visual: it never touches the piece's
// joint or bodies. The piece that owns it drives every operation.
class VRope : public Component {
public:
    // The two ends the chain hangs from.
    Handle<GameObject> a;
    Handle<GameObject> b;
    // Template name of one stick's mesh (one unit long along x).
    std::string segmentPrefab;
    Handle<BaseConnectingPiece> connectingPiece;
    int32_t iterations = 6;
    std::vector<Handle<GameObject>> points;
    std::vector<Handle<GameObject>> sticks;
    bool simulating = false;
    float initialDistance = 0.0f;
    bool broken = false;
    // Gravity step per frame: kGravityFraction x the physics gravity's y.
    float g = 0.0f;
    // The layout blend while broken, driven to 1 by the snap tween.
    float brokenT = 0.0f;

    static constexpr float kGravityFraction = 0.05f;
    static constexpr float kSnapSeconds = 0.2f;
    // Ends this much closer than the built length give the fully sagging layout.
    static constexpr float kSagBlendPerUnit = 2.0f;
    // The same for how far the ends had come together when the rope snapped.
    static constexpr float kBrokenBlendPerUnit = 10.0f;
    // A chain longer than this many units is cut to it: no piece is that long, so only corrupt
    // positions would ask for more.
    static constexpr int32_t kMaxChainUnits = 1000;

    // Called right after the owner made the visual and set connectingPiece.
    void CreateVerlet();
    // Takes the ends and builds the chain between them.
    void StartSimulation();
    // The chain keeps its last shape.
    void StopSimulation();
    // Straightens the chain, then removes every point and stick.
    void ResetPosition();
    // Cuts the chain in the middle; the halves swing down from their ends.
    void BreakRope();
    void SetMeshVisibility(bool value);
    // While simulating the ends are the halves the piece joins; otherwise its build anchors.
    void UpdateTransforms();
    // 2n + 1 points and 2n sticks, n = ceiling of the distance (at least 1).
    void CreateRope(Vector2 from, Vector2 to);
    // Points back on the straight line, every stick whole again, meshes laid out without relaxing.
    void Reset();
    // Relaxes the sticks when contract is set, then lays out their meshes between the straight
    // and the sagging layout.
    void AdjustSticks(bool contract);

    // 0 at (or beyond) the built length, 1 when the ends have come 0.5 closer; brokenT once cut.
    float LayoutBlend() const;

    // One solver step: ends pinned, gravity and verlet on the inner points, relaxation, layout.
    void Update() override;

private:
    void DestroyChain();
    bool EndPositions(Vector2& from, Vector2& to) const;

    std::vector<Handle<VPoint>> pointComponents_;
    std::vector<Handle<VStick>> stickComponents_;
};

}  // namespace vz::game
