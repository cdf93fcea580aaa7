#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A trigger area of a level: the first vehicle that drives into it opens the move/delete reminder,
// once per level load.
class SensorShowMoveDeleteReminder : public Component {
public:
    bool triggered = false;

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace vz::game
