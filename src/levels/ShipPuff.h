#pragma once

#include <utility>

#include "core/Prefab.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class ParticleSystem;
}

namespace vz::game {

// The funnel smoke of a boat: a smoke object made from puffPrefab that follows the funnel, goes at
// every simulation stop and is made again when the smoke next starts.
class ShipPuff : public Component {
public:
    // The smoke template is given at creation, so the smoke can be made then.
    explicit ShipPuff(Prefab puffPrefab = {}, bool nopuffing = false)
        : puffPrefab(std::move(puffPrefab)), nopuffing(nopuffing) {}

    Prefab puffPrefab;
    // The one-time particle warm-up has run.
    bool hacked = false;
    // The boat makes no smoke of its own accord (StartPuffing still makes and plays it).
    bool nopuffing = false;
    Handle<GameObject> puffGo;

    // Makes the smoke object.
    void Awake() override;
    // Moves the smoke to the funnel and warms up and hides the funnel's own particles.
    void Start() override;
    // The smoke follows the funnel.
    void Update() override;

    // Makes the smoke when it is gone, then restarts and plays every particle system in it.
    void StartPuffing();
    void StopPuffing();
    // A new smoke object at the funnel that goes when the simulation stops, not yet playing.
    void CreatePuff();

private:
    bool Follows() const { return !nopuffing && puffGo.get(); }
};

}  // namespace vz::game
