#pragma once

#include <string>

#include "core/Prefab.h"
#include "engine/scene/Object.h"
#include "levels/EventScript.h"

namespace vz::game {

// A boat (or aircraft) event: the boat waits, hidden, behind the level; when the event starts it
// appears and crosses toward the viewer for timeDuration seconds of game time, breaking the bridge
// pieces its hull meets, then hides and reports completion. In building mode a flat preview of the
// hull's outline shows where it will pass.
class EventShip : public EventScript {
public:
    // Seconds a crossing lasts, set again by every preparation.
    static constexpr float kDuration = 6.0f;
    // The height of the water line the craft templates are modelled at.
    static constexpr float kWaterHeight = 1.75f;
    // A boat starts this far behind the level and ends as far in front of it (plus its length).
    static constexpr float kBehind = 8.0f;

    // The boat or aircraft template, set by the object factory.
    Prefab shipPrefab;
    // The building-mode preview; receives the hull-outline mesh.
    Handle<GameObject> editorObject;

    // Local scale 1.
    void Awake() override;
    // Makes the hidden boat and the preview.
    void Start() override;

    void PrepareEvent() override;
    void StartActualEvent() override;
    // Ends a crossing at once: the boat hides and the preview shows again.
    void Reset() override;
    void PrepareForSimulationMode() override;
    // The boat's name, or "INTERSECTOR" for a template without ShipBehaviour.
    std::string GetDisplayString() const override;

    GameObject* GetShipObject() const { return shipObject.get(); }
    // (Re)makes the boat from shipPrefab, placed behind the level and hidden.
    void InstantiateShipObject();
    // The flat mesh of the first outline marked for display, on editorObject.
    void InstantiateColliderRenderObject();
    // Destroys the boat and forgets it.
    void DetroyShipObject();
    // Lets the boat's smoke begin at the end of the frame.
    void SpawnPuff();

    float timeDuration() const { return timeDuration_; }
    float shipLengthZ() const { return shipLengthZ_; }
    float shipLengthZOffset() const { return shipLengthZOffset_; }

private:
    // Puts the boat at its start: the event's x, its y corrected by the template's own height, and
    // half its length plus kBehind behind depth 0.
    void PlaceShip();
    Routine FinishAfter(float delay);
    Routine SpawnPuffAtEndOfFrame();

    float timeDuration_ = kDuration;
    Handle<GameObject> shipObject;
    float shipLengthZ_ = 0.0f;
    float shipLengthZOffset_ = 0.0f;
    float waterHeight = kWaterHeight;
    // The template root's own height, read when the boat is made.
    float templateY_ = 0.0f;
};

}  // namespace vz::game
