/*
 * Filters trigger contacts down to colliders that belong to a vehicle and passes the first one on
 * to the HUD.
 */
#include "ui/hud/SensorShowMoveDeleteReminder.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "ui/hud/DesktopUIManager.h"

namespace vz::game {

void SensorShowMoveDeleteReminder::OnTriggerEnter2D(Collider2D* other) {
    if (triggered || !other || !other->GetComponentInParent<VehicleBaseBehaviourScript>(true)) return;
    // Set before the HUD lookup, so the one chance is used up even when no HUD is found.
    triggered = true;
    if (auto* hud = FindObjectOfType<DesktopUIManager>(false)) hud->ShowMoveDeleteReminderPanel();
}

}  // namespace vz::game
