#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Removes its object when the run stops (a ship's puff of smoke, for one).
class DestroyOnSimulationStop : public Component {
public:
    // Starts listening for "Stop".
    void Start() override;

private:
    // Stops listening, then destroys the object at the end of the frame.
    void SimulationStopped();
};

}  // namespace vz::game
