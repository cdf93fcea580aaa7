#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Makes the anchor it sits on explode on the first hard impact of a run.
class ExplodeAnchorOnCollision : public Component {
public:
    // The anchor has exploded in this run.
    bool done = false;

    // Impacts must be faster than this (squared relative speed) to explode the anchor.
    static constexpr float kMinSqrImpactSpeed = 25.0f;

    void OnCollisionEnter2D(const Collision2D& collision) override;
    // Called by the anchor at the start of every run, so it can explode once per run.
    void Reset() { done = false; }
};

}  // namespace vz::game
