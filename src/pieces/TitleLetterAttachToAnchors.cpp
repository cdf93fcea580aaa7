/*
 * Hangs a title letter from its anchors for a run and takes it down afterwards. The letter has a
 * body and hinges only between StartSimulation and StopSimulation, so the draw-bridge events,
 * which change the body's drag, do nothing outside a run. Start must come before the first stop,
 * since it records the position that the stop restores.
 */
#include "pieces/TitleLetterAttachToAnchors.h"

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void TitleLetterAttachToAnchors::Start() {
    originalPos = transform()->position();
    Messenger::AddListener(StaticStrings::DrawbridgeCompletedPhase1, this, &TitleLetterAttachToAnchors::OnPhaseCompleted);
    Messenger::AddListener(StaticStrings::DrawbridgeCompletedActivate, this, &TitleLetterAttachToAnchors::OnActivate);
}

void TitleLetterAttachToAnchors::OnDestroy() {
    // Each listener added in Start is taken off here, so that no event reaches a destroyed letter;
    // an event the messenger does not know is skipped.
    if (Messenger::HasEvent(StaticStrings::DrawbridgeCompletedPhase1))
        Messenger::RemoveListener(StaticStrings::DrawbridgeCompletedPhase1, this, &TitleLetterAttachToAnchors::OnPhaseCompleted);
    if (Messenger::HasEvent(StaticStrings::DrawbridgeCompletedActivate))
        Messenger::RemoveListener(StaticStrings::DrawbridgeCompletedActivate, this, &TitleLetterAttachToAnchors::OnActivate);
}

void TitleLetterAttachToAnchors::StartSimulation() {
    // The body comes before the hinges, which join it to the anchors' bodies.
    gameObject()->AddComponent<Rigidbody2D>();
    HangFrom(anchorA.get(), hingeA.get());
    HangFrom(anchorB.get(), hingeB.get());
}

void TitleLetterAttachToAnchors::StopSimulation() {
    // At once: a physics step before the frame ends would swing the letter away from where it is put.
    for (HingeJoint2D* hinge : gameObject()->GetComponents<HingeJoint2D>()) DestroyImmediate(hinge);
    // The body goes after the hinges that hold it, and before the move back, so physics no longer
    // has a hold on the letter when it is placed.
    if (auto* body = GetComponent<Rigidbody2D>()) DestroyImmediate(body);
    transform()->SetPosition(originalPos);
}

void TitleLetterAttachToAnchors::OnPhaseCompleted(GameObject* /*eventObject*/) { SetDrag(kSettledDrag); }

void TitleLetterAttachToAnchors::OnActivate() { SetDrag(0.0f); }

void TitleLetterAttachToAnchors::SetDrag(float drag) {
    // A drag set while there is no body is not remembered for the next run.
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetDrag(drag);
}

void TitleLetterAttachToAnchors::HangFrom(GameObject* anchor, GameObject* marker) {
    if (!anchor) return;
    auto* anchorBody = anchor->GetComponent<Rigidbody2D>();
    // Without a body the hinge would pin the letter to the world instead.
    if (!anchorBody) {
        Log::Warning("Title letter {} hangs from an anchor without a body; it is not hinged there", gameObject()->name());
        return;
    }
    const Vector3 anchorPos = anchor->transform()->position();
    const Vector3 letterPos = transform()->position();
    auto* hinge = gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(anchorBody);
    if (marker) marker->transform()->SetPosition(anchorPos);
    // Halfway between the anchor and the letter.
    const Vector3 local = transform()->InverseTransformPoint(letterPos - (letterPos - anchorPos) * 0.5f);
    hinge->SetAnchor(Vector2{local.x, local.y});
}

}  // namespace vz::game
