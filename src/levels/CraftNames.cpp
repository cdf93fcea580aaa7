/*
 * Gets a craft's name by building a temporary instance, reading it and destroying it again before
 * returning.
 */
#include "levels/CraftNames.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "levels/ShipBehaviour.h"
#include "levels/ShipPuff.h"

namespace vz::game {

std::string CraftNames::DisplayName(const Prefab& craft) {
    if (!craft || !TemplateRegistry::Has(craft.name)) return kNoShip;
    GameObject* probe = craft.Instantiate();
    if (!probe) return kNoShip;
    std::string name = kNoShip;
    if (auto* ship = probe->GetComponentInChildren<ShipBehaviour>(true)) name = ship->displayName;
    // The smoke a funnel makes at creation lives outside the craft.
    for (ShipPuff* puff : probe->GetComponentsInChildren<ShipPuff>(true))
        if (GameObject* smoke = puff->puffGo.get()) DestroyImmediate(smoke);
    // Has to follow the smoke: the puffs that lead to it belong to the probe and go with it.
    DestroyImmediate(probe);
    return name;
}

}  // namespace vz::game
