// Clicks on the building screen's clickable bridge markers, which the engine reports to nothing by
// itself: the world's per-frame pointer handling forwards them.

#include "engine/input/Touch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "pieces/JointSplitChooser.h"
#include "tutorial/TutorialAnchorSplitComponent.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// The chooser marker whose own collider holds the point; markers sit in front of the bridge, so
// the point is taken where the pointer's ray meets the bridge's plane.
GameObject* ChooserAt(Vector2 screen) {
    const int layer = LayerMask::NameToLayer("SplitJointChooser");
    Camera* camera = Camera::main();
    if (layer < 0 || !camera) return nullptr;
    const Vector2 at = WorldBehaviourScript::CastRayToPlane(camera->ScreenPointToRay({screen.x, screen.y, 0.0f})).xy();
    Collider2D* hit = Physics2D::OverlapPoint(at, 1u << layer);
    return hit ? hit->gameObject() : nullptr;
}

}  // namespace

void WorldBehaviourScript::ForwardClick(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        pressedChooser = ChooserAt(touch.position);
        pressedAnchor = pressedChooser ? nullptr : FindClosestAnchor(GetPosition(touch.position), 0.0f);
        return;
    }
    if (touch.phase != TouchPhase::Ended) return;
    GameObject* chooser = pressedChooser.get();
    GameObject* anchor = pressedAnchor.get();
    pressedChooser.reset();
    pressedAnchor.reset();
    if (chooser && chooser == ChooserAt(touch.position)) {
        if (auto* marker = chooser->GetComponentInParent<JointSplitChooser>()) marker->OnMouseUpAsButton();
        return;
    }
    if (anchor && anchor == FindClosestAnchor(GetPosition(touch.position), 0.0f))
        // The lesson's component sits on the anchor or below it; a disabled one ignores the click.
        if (auto* lesson = anchor->GetComponentInChildren<TutorialAnchorSplitComponent>(true)) lesson->OnMouseUpAsButton();
}

}  // namespace vz::game
