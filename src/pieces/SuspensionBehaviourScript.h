#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/SuspensionArcGeometry.h"

namespace vz::game {

// The suspension tool's arc between two anchors. It carries no load: at start-up it lays a circle
// through its anchors, has the world controller make inner anchors on it and a chain of suspension
// segments from A through them to B, and shows a sag handle that reshapes the arc while building.
// The segments do the physics of a run.
class SuspensionBehaviourScript : public BaseConnectingPiece {
public:
    SuspensionBehaviourScript();

    std::vector<Handle<GameObject>> _segments;
    // The generated inner anchors, not A or B.
    std::vector<Handle<GameObject>> _anchors;
    // Segments of the arc: computed once, then kept whatever the sag.
    int32_t _pieceCount = 0;
    float maxPieceLength = 2.0f;
    float circleRadius = 0.0f;
    float circleStartAngle = 0.0f;
    float circleFinishAngle = 0.0f;
    // The sag: positive hangs below the chord, negative bulges above it.
    float segmentHeight = 0.0f;
    // The chord's midpoint when the arc started.
    Vector2 handleOrigin;
    Vector3 centrePoint;
    Handle<GameObject> movingHandle;
    // Set before start-up when the chain comes from elsewhere: the arc then generates nothing.
    bool creatingFromUserProgressLoad = false;
    bool createUndo = true;

    void Start() override;

    std::optional<ObjectSaveParameters> GetSaveParameters() override;
    void UpdatePosition() override {}
    void StartSimulation() override;
    void StopSimulation() override;
    void PrepareForSimulation() override;
    bool CanBeDeleted() override { return true; }
    // False once an inner anchor carries more than its two segments.
    bool CanBeMoved() override;

    // Shown only when value is true and every inner anchor carries nothing but suspension segments.
    void SetMovingHandleVisible(bool value);
    // Shows the handle again when the arc can be moved; never hides it.
    void RefreshHandleVisibility();
    void MoveHandleVerticallyBy(float amount);
    // The arc is being deleted: its inner anchors and segments go with it.
    void RemoveAllChildrenSegmentsAndAnchors();

    std::vector<Handle<GameObject>>& GetAnchors() { return _anchors; }
    std::vector<Handle<GameObject>>& GetSegments() { return _segments; }
    void SetAnchors(std::vector<Handle<GameObject>> list) { _anchors = std::move(list); }
    void SetSegments(std::vector<Handle<GameObject>> list) { _segments = std::move(list); }
    void AddAnchor(GameObject* anchor) { _anchors.emplace_back(anchor); }
    void AddSegment(GameObject* segment);
    void SetCreatingFromUserProgressLoad(bool value) { creatingFromUserProgressLoad = value; }
    void SetCreateUndo(bool value) { createUndo = value; }
    void FlipAnchors() { std::swap(anchorA, anchorB); }
    void CenterPositionChanged() {}

    // The circle for the current sag; the segment count only when it is not yet known.
    void CalculateCentralAngleAndRadius();
    // The inner anchors' points from the A end to the B end; none that are not finite.
    std::vector<Vector2> GetAnchorCoords() const;
    // Moves the inner anchors onto the current circle and refits the segments.
    void RepositionAnchors();

    SuspensionArcGeometry::Circle Circle() const;

    // The inner anchors in their order along the chain from A, which is their order along the arc
    // even where the arc doubles back in x.
    void SortAnchorsAlongChain();

private:
    // The handle sits at the lowest point of the arc (its highest for a bulge).
    void PlaceAtSag();
};

}  // namespace vz::game
