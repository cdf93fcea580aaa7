/*
 * Keeps a smoke object that is not parented to the boat but has its position copied from the
 * funnel each frame. Two sets of particle systems are handled: those under this object, which are
 * warmed up and hidden, and those under puffGo, which StartPuffing plays and StopPuffing stops.
 * CreatePuff fills the puffGo handle, and the other methods test it, since the smoke can be
 * destroyed between calls.
 */
#include "levels/ShipPuff.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "pieces/DestroyOnSimulationStop.h"

namespace vz::game {
namespace {

// The warm-up step that settles a particle system's first frame.
constexpr float kWarmUp = 0.005f;

}  // namespace

void ShipPuff::Awake() { CreatePuff(); }

void ShipPuff::CreatePuff() {
    GameObject* go = puffPrefab ? puffPrefab.Instantiate() : nullptr;
    // Stored before the null test, so a missing prefab empties the handle as well.
    puffGo = Handle<GameObject>(go);
    if (!go) return;
    go->transform()->SetPosition(transform()->position());
    go->AddComponent<DestroyOnSimulationStop>();
    // StopPuffing reaches the smoke through puffGo, so the handle has to be set by now.
    StopPuffing();
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) ps->gameObject()->SetActive(false);
}

void ShipPuff::Start() {
    if (!Follows()) return;
    puffGo->transform()->SetPosition(transform()->position());
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->Clear();
        ps->Simulate(kWarmUp);
        ps->Stop();
        ps->gameObject()->SetActive(false);
    }
}

void ShipPuff::Update() {
    if (!Follows()) return;
    // Nothing here lowers the flag again, so smoke made later does not repeat this warm-up.
    if (!hacked) {
        for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
            ps->Clear();
            ps->Simulate(kWarmUp);
        }
        hacked = true;
    }
    puffGo->transform()->SetPosition(transform()->position());
}

void ShipPuff::StartPuffing() {
    // The handle is empty once a simulation stop has removed the smoke, so a new object is made
    // before playing.
    if (!puffGo.get()) CreatePuff();
    GameObject* go = puffGo.get();
    if (!go) return;
    for (ParticleSystem* ps : go->GetComponentsInChildren<ParticleSystem>(true)) {
        // Clearing before and after activation and again after the warm-up step means no earlier
        // particle is left when play begins.
        ps->Clear();
        ps->gameObject()->SetActive(true);
        ps->Clear();
        ps->Simulate(kWarmUp);
        ps->Clear();
        ps->Play();
    }
}

void ShipPuff::StopPuffing() {
    if (GameObject* go = puffGo.get())
        for (ParticleSystem* ps : go->GetComponentsInChildren<ParticleSystem>(true)) ps->Stop();
}

}  // namespace vz::game
