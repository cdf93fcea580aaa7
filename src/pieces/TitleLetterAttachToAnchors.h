#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
class HingeJoint2D;
}  // namespace vz

namespace vz::game {

// A title letter of the main-menu level that hangs from two anchors during a run and swings with
// the draw bridge. The level scene sets the hinge markers and the anchors.
class TitleLetterAttachToAnchors : public Component {
public:
    // Not used.
    std::vector<Handle<GameObject>> anchors;
    // Markers moved onto the anchors when the letter is hung.
    Handle<GameObject> hingeA;
    Handle<GameObject> hingeB;
    Handle<GameObject> anchorA;
    Handle<GameObject> anchorB;
    // Where the letter is put back when the run stops.
    Vector3 originalPos;

    // Linear drag of the letter while the draw bridge's first phase has completed.
    static constexpr float kSettledDrag = 2.0f;

    // Remembers the position and starts listening to the draw-bridge phases.
    void Start() override;
    void OnDestroy() override;

    // Gives the letter a body hinged to both anchors' bodies.
    void StartSimulation();
    // Removes the hinges and the body and puts the letter back.
    void StopSimulation();

private:
    void OnPhaseCompleted(GameObject* eventObject);
    void OnActivate();
    void SetDrag(float drag);
    void HangFrom(GameObject* anchor, GameObject* marker);
};

}  // namespace vz::game
