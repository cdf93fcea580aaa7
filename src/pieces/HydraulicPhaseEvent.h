#pragma once

#include <cstdint>

namespace vz::game {

// What the hydraulics controller asks of a hydraulic phase event: the number of the event group it
// belongs to, read afresh at every query. The phase event implements it, so the pieces need not know
// the level's event classes; an object without it drives every piston and split anchor.
class HydraulicPhaseEvent {
public:
    virtual ~HydraulicPhaseEvent() = default;
    virtual int32_t PhaseEventGroup() const = 0;
};

}  // namespace vz::game
