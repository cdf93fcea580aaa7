#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// On a hull piece's 2D outline: breaks every bridge piece that enters it and lets it tumble away
// in depth, the way the boat travels.
class ShipCollider2D : public Component {
public:
    // Depth and seconds of a broken piece's tumble.
    static constexpr float kTumbleDepth = -4.0f;
    static constexpr float kTumbleDuration = 1.0f;

    // The ship event's editing preview draws this outline.
    bool renderCollider = false;

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace vz::game
