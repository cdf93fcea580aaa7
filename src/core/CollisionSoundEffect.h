#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Makes a level object crash like rock the first time something hits it in a run.
class CollisionSoundEffect : public Component {
public:
    // Listens to "Stop" from here until destroyed.
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // A new run may crash again.
    void Reset() { executed = false; }

    bool executed = false;
};

}  // namespace vz::game
