#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz::game {

// A fixed stretch of road of the bridge's first design: a box collider laid out by two points set
// on the template. Not a bridge element.
class StaticRoadBehaviourScript : public Component {
public:
    Vector2 from;
    Vector2 to;

    static constexpr float kHeight = 0.4f;

    // Adds the box, half as wide as the two points are apart.
    void Start() override;
};

}  // namespace vz::game
