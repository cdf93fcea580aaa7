#pragma once

#include <string>

#include "core/Prefab.h"
#include "engine/scene/Object.h"
#include "levels/EventScript.h"

namespace vz::game {

// The older form of the ship event: it makes its boat at each start, in front of its own object's
// depth, lets the smoke begin, and destroys the boat when the crossing ends or the run stops. Its
// object's depth scale sets how far the boat travels.
class EventBridgeIntersector : public EventScript {
public:
    Prefab shipPrefab;
    // 20 until the first preparation, 6 from then on.
    float timeDuration = 20.0f;
    // The building-mode marker.
    Handle<GameObject> editorObject;

    void PrepareEvent() override;
    void StartActualEvent() override;
    void Reset() override;
    void PrepareForSimulationMode() override;
    // The boat's name, or "INTERSECTOR" for a template without ShipBehaviour.
    std::string GetDisplayString() const override;

    GameObject* GetShipObject() const { return shipObject.get(); }

private:
    void DestroyShip();
    Routine SpawnPuff();
    Routine FinishAfter(float delay);

    Handle<GameObject> shipObject;
};

}  // namespace vz::game
