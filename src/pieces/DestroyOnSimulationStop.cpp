/*
 * Ties an object's life to the run: Start subscribes to the stop message, and the handler
 * unsubscribes before it destroys the object, so no later stop reaches it.
 */
#include "pieces/DestroyOnSimulationStop.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void DestroyOnSimulationStop::Start() {
    Messenger::AddListener(StaticStrings::Stop, this, &DestroyOnSimulationStop::SimulationStopped);
}

void DestroyOnSimulationStop::SimulationStopped() {
    Messenger::RemoveListener(StaticStrings::Stop, this, &DestroyOnSimulationStop::SimulationStopped);
    Destroy(gameObject());
}

}  // namespace vz::game
