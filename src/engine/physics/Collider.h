#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace vz {

namespace detail {
class WorldCore;
}

// Base of the simple 3D trigger volumes. Once per fixed step every enabled volume is compared with
// every other by world bounds on all three axes; a pair with at least one trigger reports
// OnTriggerEnter when it starts to overlap and OnTriggerExit when it stops, to the components of
// both objects. A volume disabled while overlapping exits at the next step; a destroyed one sends no exit.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // World-space axis-aligned bounds; false when they cannot be had (not finite).
    virtual bool GetWorldBounds(Vector3& min, Vector3& max) const = 0;
    bool Overlaps(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::WorldCore;
    bool isTrigger_ = false;
    bool registered_ = false;
};

}  // namespace vz
