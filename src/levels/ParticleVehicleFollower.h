#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

// An effect object that keeps its distance to a target object (dust behind a wheel, smoke over an
// exhaust), with its particle systems off until asked to emit.
class ParticleVehicleFollower : public Component {
public:
    Handle<GameObject> target;
    Vector3 offset;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartEmitting();
    void StopEmitting();
};

}  // namespace vz::game
