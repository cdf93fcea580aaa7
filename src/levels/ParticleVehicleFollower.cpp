/*
 * Start records the distance to the target, and Update puts the object back at that distance every
 * frame. Emission is switched by activating or deactivating the objects that carry the particle
 * systems, not by calls on the systems themselves.
 */
#include "levels/ParticleVehicleFollower.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void ParticleVehicleFollower::Start() {
    StopEmitting();
    // Without a target the offset keeps its value, and Update leaves the object where it is.
    if (GameObject* t = target.get()) offset = transform()->position() - t->transform()->position();
}

void ParticleVehicleFollower::Update() {
    if (GameObject* t = target.get()) transform()->SetPosition(t->transform()->position() + offset);
}

// After being disabled, the effects stay off until StartEmitting is called again.
void ParticleVehicleFollower::OnDisable() { StopEmitting(); }

void ParticleVehicleFollower::OnDestroy() {
    for (auto name : {StaticStrings::Stop, StaticStrings::PrepareForLevelTransition})
        if (Messenger::HasEvent(name)) Messenger::RemoveListener(name, this, &ParticleVehicleFollower::StopEmitting);
    if (Messenger::HasEvent(StaticStrings::Start))
        Messenger::RemoveListener(StaticStrings::Start, this, &ParticleVehicleFollower::StartEmitting);
}

void ParticleVehicleFollower::StartEmitting() {
    // Passes true so that inactive objects are searched too, as StopEmitting has deactivated the
    // ones wanted here.
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->gameObject()->SetActive(true);
}

void ParticleVehicleFollower::StopEmitting() {
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->gameObject()->SetActive(false);
}

}  // namespace vz::game
