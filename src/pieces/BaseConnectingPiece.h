#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "pieces/BaseGamePiece.h"

namespace vz::game {

// A piece between two anchors: the anchors, the length rules of its material, the stress colours
// of its mesh, the common break and the highlight sized to its length.
class BaseConnectingPiece : public BaseGamePiece {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    ~BaseConnectingPiece() override;

    // After start-up anchorA is the left one.
    Handle<GameObject> anchorA;
    Handle<GameObject> anchorB;
    // The anchors, or the split halves, the piece joins during a run; the build anchors otherwise.
    Handle<GameObject> simulationAnchorA;
    Handle<GameObject> simulationAnchorB;
    Handle<GameObject> meshObject;
    Handle<GameObject> stressMeshObject;
    // Made at start-up; carries "_Stress" and "_Contrast" to the stress mesh.
    std::unique_ptr<MaterialPropertyBlock> materialPropertyBlock;
    bool showStress = false;
    int32_t stressTagId = -1;
    int32_t contrastTagId = -1;
    // Distance of the simulation anchors when the run started or at the last reset.
    float startingDistance = 0.0f;
    // The largest reaction force of the current run.
    float maxStressPerceived = 0.0f;
    // The breaking force of the current run, set by the material when it starts.
    float breakingPoint = 0.0f;
    // One split-joint chooser per split anchor the piece ends at.
    std::vector<Handle<GameObject>> splitChoosers;
    // Restored after a snapshot hid the colours; the lowest stress a piece shows until it reports.
    float prevStressValue = 0.01f;

    // The start-up set-up, after the world controller set the anchors and the id.
    void Start() override;
    void StartSimulation() override;
    void SetHighlightVisibility(bool value, float alpha) override;
    void ResetPosition() override;
    void SetToSandboxMode(bool value) override;
    void OnDestroy() override;

    // A fraction; 0 before the first run.
    virtual float GetMaxStressPerceivedPercentage();
    virtual void SetStressColorsHidden(bool value);
    virtual void ShowStressColor();
    virtual void HideStressColor();
    virtual void UpdateStressColor(float value);
    // The tail every material's break runs: crack sound, mesh hidden, one report to the world.
    virtual void BreakJoint(float force);
    virtual void SetMeshVisibility(bool val);
    virtual Color GetBrokenColor();

    // Anchor distance on the 1/100 grid; 0 without both anchors.
    float GetLength() const;
    // The same for the simulation anchors, falling back to GetLength.
    float GetCurrentLength() const;
    bool IsOverExtended() const;
    float MaxObjectLength() const { return MaxObjectLengthForType(objectType); }
    // How far newPos would put the piece beyond its maximum length if anchor moved there.
    Vector2 CorrectPositionForAnchor(GameObject* anchor, Vector2 newPos) const;
    GameObject* GetOtherAnchor(GameObject* anchor) const;
    Vector2 GetMidPoint() const;
    // Called before the world controller deletes the piece.
    void DetachFromAnchors();
    // The red flash of a refused anchor move.
    void ShowHighlightError();
    void SetPropertyBlockContrast(float val);
    void ClearPropertyBlockContrast();
    // Which half of a split anchor this end joins: 0 unless a split-joint chooser says otherwise.
    int32_t GetSplitJointIndexForAnchor(GameObject* anchor) const;
    // The split-joint chooser bookkeeping (SplitJointChoosers).
    void AddSplitJointChooserForAnchor(GameObject* anchor, int32_t index, bool visible);
    void RemoveSplitJointChooserForAnchor(GameObject* anchor);
    void SetSplitJointIndexForAnchor(GameObject* anchor, int32_t index);
    void SetVisibilityForSplitJointChoosers(bool value);
    void UpdateSplitChooserPositions();

    static float MaxObjectLengthForType(ObjectType type);
    static float MaxObjectLengthForBrushType(BrushType brush);
    static float MaxLineTracingLengthForBrushType(BrushType brush);
    static float IdealLineTracingLengthForBrushType(BrushType brush);
    static ObjectType BrushToObjectType(BrushType brush);
    static BrushType ObjectTypeToBrush(ObjectType type);

    // How long the red flash stays at normal speed.
    static constexpr float kHighlightErrorSeconds = 0.2f;

protected:
    // The anchors, or the split halves the choosers name, that this run's joints join.
    void PickSimulationAnchors();
    // A save names the half only for an end at a split anchor; other ends keep the default.
    void RecordSplitHalves(ObjectSaveParameters& p) const;
    // Pieces made by another piece (an arc's segments) name it in their save.
    void RecordParent(ObjectSaveParameters& p) const;
    // Distance of the simulation anchors in the plane; 0 without both.
    float SimulationAnchorDistance() const;
    void ApplyPropertyBlock();
    // Roads keep the highlight size of their template.
    void ResizeHighlight();

private:
    Routine HideHighlightAfterError(float seconds);
};

}  // namespace vz::game
