#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class ClipboardItem;

// The ghost of copied bridge elements that follows the pointer while pasting. Every ghost hangs
// under one container ("ClipboardContainer", made in Start) at its offset from the group's centre,
// so moving, mirroring or turning the container moves the whole ghost; a ghost's world position is
// the container's transform applied to that offset.
class ClipboardManager : public Component {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    // The container's depth, in front of the bridge.
    static constexpr float kContainerDepth = -13.0f;
    static constexpr float kItemDepth = -0.1f;

    // Taken from the world controller at every copy; read by nothing.
    bool snapEnabled = true;

    void Start() override;

    // Every ghost destroyed; the container unmirrored and unturned, left where it is.
    void ClearClipboard();
    ClipboardItem* AddAnchor(Vector2 relativePos, const ObjectSaveParameters& parameters);
    // A piece ghost turned by angle degrees and stretched to length along x.
    ClipboardItem* AddStrut(Vector2 relativePos, float angle, float length, const ObjectSaveParameters& parameters);
    // A bare ghost without a look: suspensions only serve the paste's merge rule.
    ClipboardItem* AddSuspension(Vector2 relativePos, const ObjectSaveParameters& parameters);

    // The container's angle (0 to 360) plus value; returns the new angle.
    float Rotate(float value);
    void FlipHorizontal();
    void FlipVertical();
    // Mirrored left to right; a vertical flip alone does not count.
    bool IsFlipped() const;

    Vector2 GetContainerPosition() const;
    // False when the container already sits at pos to the hundredth, else moves it there.
    bool SetContainerPosition(Vector2 pos);
    void ShiftContainerPosition(Vector2 delta);

    const std::vector<Handle<GameObject>>& GetAnchors() const { return _anchors; }
    const std::vector<Handle<GameObject>>& GetStruts() const { return _struts; }
    const std::vector<Handle<GameObject>>& GetSuspensions() const { return _suspensions; }
    // At least one anchor ghost: a ghost without anchors has nothing to paste.
    bool DoesClipboardContainStuff() const { return !_anchors.empty(); }
    int WillMergeCount() const;
    GameObject* Container();

    // A ghost's position in the world.
    static Vector2 WorldPosition(const GameObject* item);

private:
    ClipboardItem* AddItem(GameObject* go, Vector2 relativePos, const ObjectSaveParameters& parameters);

    std::vector<Handle<GameObject>> _struts;
    std::vector<Handle<GameObject>> _anchors;
    std::vector<Handle<GameObject>> _suspensions;
    Handle<GameObject> _container;
};

}  // namespace vz::game
