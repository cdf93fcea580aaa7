#pragma once

#include <cstdint>
#include <string>

#include "engine/time/TweenHandle.h"
#include "levels/EventScript.h"
#include "pieces/HydraulicPhaseEvent.h"

namespace vz::game {

// A hydraulic phase: when it starts, the world controller moves every hydraulic piece and releases
// every draw-bridge split anchor that the event's group drives. It completes as soon as the world
// reports that all of them have finished, or when its time runs out: 8 s of game time when it set
// a piece moving, 0.5 s when it moved none. A time-out forces its pieces to end their phase.
class EventActivatePistons : public EventScript, public HydraulicPhaseEvent {
public:
    enum class Phase : int32_t { Contract = 0, Expand = 1 };

    Phase phase = Phase::Contract;  // kept for level data; not read

    static constexpr float kDuration = 8.0f;
    static constexpr float kIdleDuration = 0.5f;

    void PrepareEvent() override;
    // Listens for the world's report, sets the phase going and starts the finishing timer.
    void StartActualEvent() override;
    void Reset() override;
    std::string GetDisplayString() const override { return "Hydraulic Phase"; }

    // The world's report that the pieces of an event have finished; reports for other events are
    // ignored.
    void PrematurePistonDeactivation(GameObject* go);
    // The finishing timer ran out.
    void FinishEvent();
    // Kills the finishing timer and forgets the phase.
    void CancelCoroutines();

    bool IsActivated() const { return activated; }
    int32_t PhaseEventGroup() const override { return order; }

    void OnDestroy() override { StopListening(); }

private:
    void StopListening();

    float duration = kDuration;
    bool activated = false;
    bool listening_ = false;
    // The finishing timer, apart from the base's start timer.
    TweenHandle finishSeq;
};

}  // namespace vz::game
