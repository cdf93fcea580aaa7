#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// What every bridge element shares, anchors and connecting pieces alike: identity, the simulation
// flags, and the operations the world controller calls on all elements the same way.
class BaseGamePiece : public Component {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    // Also the "type" number of every saved element, so no value may change.
    enum class ObjectType : int32_t {
        Anchor = 0,
        Road = 1,
        Segment = 2,  // wood
        SegmentStrong = 3,  // steel
        Piston = 4,  // hydraulic
        Rope = 5,
        Suspension = 6,
        SuspensionSegment = 7,
        CableStrong = 8,  // steel cable
        Count = 9  // no type
    };

    // Unique within the bridge; given by the world controller.
    int32_t objectID = -1;
    // Where the element was built.
    Vector2 origin;
    // Mass of an anchor's body.
    float massMultiplier = 1.0f;
    bool isSimulating = false;
    ObjectType objectType = ObjectType::Count;
    bool isPartOfSuspension = false;
    // The suspension arc that generated this element.
    Handle<GameObject> parentObject;
    // The parent's id as read from a save.
    int32_t parentId = -1;
    int32_t depth = 0;
    bool isBroken = false;
    // A child whose sprite renderers are tinted to show the selection.
    Handle<GameObject> highlightObject;
    // God mode of the current run: stress steps, forced breaks and the tumble do nothing.
    bool unbreakable = false;

    // Null for an element that has nothing to save.
    virtual std::optional<ObjectSaveParameters> GetSaveParameters() { return std::nullopt; }
    virtual int32_t DrawBridgeUp() { return 0; }
    virtual int32_t DrawBridgeDown() { return 0; }
    virtual int32_t ActivateDrawBridgePhase() { return 0; }
    virtual void UpdatePosition() {}
    // Called after the camera's move to the simulation view, anchors before pieces.
    virtual void StartSimulation();
    // Called when the run stops, pieces before anchors.
    virtual void StopSimulation();
    virtual void SetHighlightVisibility(bool value, float alpha);
    // Called after every element has stopped, in reverse order so anchors are in place first.
    virtual void ResetPosition();
    // Called before the camera moves to the simulation view.
    virtual void PrepareForSimulation();
    // Called when the world returns to editing.
    virtual void SetToEditorMode();
    virtual void ForceBreak();
    virtual void ShowEditorUI(bool /*value*/) {}
    virtual bool CanBeDeleted();
    virtual bool CanBeMoved();
    // True while the level creator edits the level, false while the bridge is built.
    virtual void SetToSandboxMode(bool /*value*/) {}

    bool IsBroken() const { return isBroken; }
    bool IsPartOfSuspensionBridge() const;
    // Enables or disables every renderer under the element, inactive children included.
    void ShowGeometry(bool value);
    // The fake fall toward or away from the camera of a piece a ship crashed into.
    void PlayFakeDepthAnimation(float zDepth, float duration);

    // World x and y of an object: the plane every length is measured in.
    static Vector2 PlanePosition(const GameObject* go);

    // Editing depths of the 2D world: pieces behind anchors, everything flat during a run.
    static constexpr float kPieceEditorZ = -10.0f;
    static constexpr float kAnchorEditorZ = -11.0f;

protected:
    // Sets the world z, keeping x and y.
    void SetDepthZ(float z);

private:
    Routine DepthTumble(float zDepth, float duration);
};

}  // namespace vz::game
