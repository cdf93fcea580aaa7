/*
 * Waits a few updates after creation, then lets contacts with water through: a solid collision
 * spawns the splash effect, a trigger entry asks the water for a wave. Both callbacks share the
 * triggered flag, so whichever first meets a KelvaWaterShaderController shuts out the other until
 * the Stop message clears it.
 */
#include "levels/WaterSplashVehicle.h"

#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "levels/KelvaWaterManager.h"
#include "levels/KelvaWaterShaderController.h"

namespace vz::game {

void WaterSplashVehicle::Start() { Messenger::AddListener(StaticStrings::Stop, this, &WaterSplashVehicle::Reset); }

void WaterSplashVehicle::OnDestroy() { Messenger::RemoveListener(StaticStrings::Stop, this, &WaterSplashVehicle::Reset); }

void WaterSplashVehicle::Update() {
    if (makeSplash) return;
    // The count runs 4, 3, 2, 1, 0, so the fifth update arms the part. Reset leaves makeSplash
    // set, so later runs do not wait again.
    if (--count <= 0) makeSplash = true;
}

void WaterSplashVehicle::OnCollisionEnter2D(const Collision2D& collision) {
    if (!makeSplash || triggered || !collision.gameObject) return;
    if (!collision.gameObject->GetComponentInParent<KelvaWaterShaderController>(true)) return;
    triggered = true;
    // Without a contact point the effect appears at the part itself.
    const Vector2 at = collision.contactCount > 0 ? collision.GetContact(0).point : transform()->position().xy();
    // The effect plays once; its object goes when it has.
    if (GameObject* fx = PrefabManager::Instance()->splashFX.Instantiate({at.x, at.y, 0.0f}, Quaternion::identity()))
        Destroy(fx, 3.0f);
}

void WaterSplashVehicle::OnTriggerEnter2D(Collider2D* other) {
    if (!makeSplash || triggered || !other) return;
    GameObject* water = other->gameObject();
    if (water->GetComponent<KelvaWaterShaderController>()) triggered = true;
    if (auto* manager = water->GetComponent<KelvaWaterManager>())
        manager->CreateWaveAtX(transform()->position().x, hitStrength);
}

}  // namespace vz::game
