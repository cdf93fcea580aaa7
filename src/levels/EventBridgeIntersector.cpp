/*
 * Makes a boat for each crossing and destroys it afterwards. StartActualEvent places and scales
 * the boat from the event's own transform, starts the crossing animation and sets a named
 * finishing routine. That routine stops the smoke, destroys the boat and reports completion. The
 * shipObject handle links the steps, and each looks the boat up again because it may be gone by
 * then.
 */
#include "levels/EventBridgeIntersector.h"

#include "engine/scene/GameObject.h"
#include "levels/CraftNames.h"
#include "levels/EventShip.h"
#include "levels/ShipBehaviour.h"
#include "levels/ShipPuff.h"

namespace vz::game {
namespace {

constexpr const char* kFinishAfter = "FinishAfter";

}  // namespace

void EventBridgeIntersector::DestroyShip() {
    if (GameObject* boat = shipObject.get()) Destroy(boat);
    shipObject = {};
}

void EventBridgeIntersector::PrepareEvent() {
    timeDuration = EventShip::kDuration;
    ResetCompletion();
    DestroyShip();
    if (GameObject* marker = editorObject.get()) marker->SetActive(true);
}

void EventBridgeIntersector::PrepareForSimulationMode() {
    ResetCompletion();
    if (GameObject* marker = editorObject.get()) marker->SetActive(false);
}

void EventBridgeIntersector::StartActualEvent() {
    EventScript::StartActualEvent();
    DestroyShip();
    GameObject* boat = shipPrefab ? shipPrefab.Instantiate() : nullptr;
    if (boat) {
        shipObject = Handle<GameObject>(boat);
        const Vector3 at = transform()->position();
        const Vector3 scale = transform()->localScale();
        // The path is symmetrical about the event's depth. At z 0 with depth scale 20 the boat
        // starts at 10 + 5 = 15, and the travel passed below is -30, which leads to -15.
        boat->transform()->SetPosition({at.x, at.y, at.z + scale.z * 0.5f + 5.0f});
        const Vector3 own = boat->transform()->localScale();
        boat->transform()->SetLocalScale({own.x * scale.x, own.y * scale.y, own.z});
        if (auto* ship = boat->GetComponent<ShipBehaviour>()) ship->PlayCrossAnim(timeDuration, -(scale.z + 10.0f));
        StartCoroutine(SpawnPuff());
    }
    // The name lets a restart replace the earlier timer, so an old one cannot destroy the new
    // boat. The timer runs even when no boat was made, so the event still completes.
    StopCoroutine(kFinishAfter);
    StartCoroutine(kFinishAfter, FinishAfter(timeDuration));
}

Routine EventBridgeIntersector::SpawnPuff() {
    co_await Wait::EndOfFrame();
    if (GameObject* boat = shipObject.get())
        if (auto* puff = boat->GetComponentInChildren<ShipPuff>(true)) puff->StartPuffing();
}

Routine EventBridgeIntersector::FinishAfter(float delay) {
    co_await Wait::Seconds(delay);
    if (GameObject* boat = shipObject.get())
        if (auto* puff = boat->GetComponentInChildren<ShipPuff>(true)) puff->StopPuffing();
    DestroyShip();
    EventCompleted();
}

void EventBridgeIntersector::Reset() {
    // No completion of this crossing may reach the next run.
    StopCoroutine(kFinishAfter);
    ResetCompletion();
    PrepareEvent();
}

std::string EventBridgeIntersector::GetDisplayString() const { return CraftNames::DisplayName(shipPrefab); }

}  // namespace vz::game
