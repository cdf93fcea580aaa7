#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/TweenHandle.h"

namespace vz::game {

class NodeEventManager;

// Base of every level event (vehicles, boats, aircraft, hydraulic phases, retriggers): a component
// on an object below the level's events container. It knows its event group, a target id and a start
// delay, and reports its completion to the level's event run-time at most once per run. The run-time
// prepares, starts, resets and shows events through the virtual operations below.
class EventScript : public Component {
public:
    // The event's group in the level's event graph; -1 is no group, and such an event counts as
    // completed from its preparation on.
    int32_t order = -1;
    // Vehicle events: the target id shared with their goal flag and checkpoints. Retrigger events:
    // the target id of the vehicle events they restart.
    int32_t targetId = -1;
    // Seconds of game time between the start of the event's group and the event's actual start.
    float delay = 0.0f;

    // When the level is built: clears the completion report of an event that belongs to a group.
    virtual void PrepareEvent();
    // When the event's group starts: StartActualEvent now when delay is 0 or less, else after delay
    // seconds of game time. A start still pending from before is dropped first, so it never fires late.
    virtual void StartEvent();
    // The event really begins; the base only forgets its pending start.
    virtual void StartActualEvent();
    // Between runs.
    virtual void Reset();
    virtual void SetVisible(bool /*value*/) {}
    // When a run is being prepared.
    virtual void PrepareForSimulationMode();
    // When the world returns to building mode.
    virtual void PrepareForEditorMode() {}
    // The event's name in the level's event lists; "EMPTY" for the base.
    virtual std::string GetDisplayString() const;

    // The once-only completion report: the first call of a run tells the run-time that the event
    // of this group is done; later calls do nothing.
    void EventCompleted();
    // Stops the component's routines and kills a pending start without running it. The run-time
    // calls it before Reset.
    void Abort();
    bool HasCompleted() const { return completionSent; }
    // Whether a delayed start is waiting.
    bool HasPendingStart() const { return seq.IsActive(); }

    // Sets the float "_Alpha" of the shared materials of every mesh renderer below the event.
    void SetAlpha(float value);
    // Fades that float from its current value to newValue over duration seconds.
    void AnimateAlpha(float newValue, float duration = 0.4f);
    // StartEvent at the end of the current frame.
    void StartEventEndOfFrame();

    // The run-time this event reports to: the one on its level object (the event's nearest
    // ancestor carrying one), else the level's single run-time.
    NodeEventManager* RunTime() const;

protected:
    // The run-time's pass over the events resets the completion state; a group's events are
    // judged by it.
    void ResetCompletion() { completionSent = order < 0; }

    float minAlpha = 0.4f;  // kept for level data; not read
    bool completionSent = false;
    // The pending delayed start; empty when nothing waits.
    TweenHandle seq;

private:
    Routine AnimateAlphaRoutine(float newValue, float duration);
    Routine StartAtEndOfFrame();
};

}  // namespace vz::game
