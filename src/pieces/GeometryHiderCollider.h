#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// An invisible trigger area of a level scene that hides whatever enters it: a bridge element, else
// a vehicle, else debris, whole, from the first collider in until that collider leaves.
class GeometryHiderCollider : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    // Solid contacts are not expected: the area should be a trigger.
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    static void ShowGeometryOf(Collider2D* other, bool value);
};

}  // namespace vz::game
