#pragma once

#include <cstdint>

#include "levels/EventScript.h"

namespace vz::game {

// Restarts the vehicle events of its target id during a run, optionally reversing them and giving
// them a new speed factor; it completes when one of them next reaches its goal flag or a stopping
// checkpoint, and may do so again each time it restarts them.
class EventRetrigger : public EventScript {
public:
    // The checkpoint whose settings the event took (the level loader and node editor use it).
    int32_t checkpointId = -1;
    bool reverse = false;
    bool changeSpeed = false;
    float speedAmount = 1.0f;

    static constexpr float kMinimumDelay = 0.1f;

    // Never inside the call that starts its group: after delay seconds of game time, or 0.1 s.
    void StartEvent() override;
    // Restarts the vehicles and may report again.
    void StartActualEvent() override;
};

}  // namespace vz::game
