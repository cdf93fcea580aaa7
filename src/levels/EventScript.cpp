/*
 * Supplies the shared life cycle of level events: a start that may be delayed, a guarded
 * completion report and a fade of the materials. StartEvent either calls StartActualEvent directly
 * or leaves it to a timer held in seq, which Abort can kill. completionSent is the guard that
 * EventCompleted checks and ResetCompletion sets anew.
 */
#include "levels/EventScript.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "levels/NodeEventManager.h"

namespace vz::game {
namespace {

constexpr const char* kAlphaProperty = "_Alpha";

}  // namespace

void EventScript::PrepareEvent() { ResetCompletion(); }

void EventScript::StartEvent() {
    seq.Kill();
    seq = {};
    if (delay <= 0.0f) {
        StartActualEvent();
        return;
    }
    // Owned by this component, so a destroyed event never starts later.
    seq = Tween::DelayedCall(delay, [this] { StartActualEvent(); })->SetTarget(this);
}

void EventScript::StartActualEvent() { seq = {}; }

void EventScript::Reset() { ResetCompletion(); }

void EventScript::PrepareForSimulationMode() { ResetCompletion(); }

std::string EventScript::GetDisplayString() const { return "EMPTY"; }

void EventScript::EventCompleted() {
    // An event with order -1 has this flag set by ResetCompletion, so it does not report a group
    // that does not exist.
    if (completionSent) return;
    completionSent = true;
    RunTime()->EventCompleted(order);
}

void EventScript::Abort() {
    StopAllCoroutines();
    if (seq.IsActive()) seq.Kill();
    seq = {};
}

NodeEventManager* EventScript::RunTime() const {
    if (NodeEventManager* found = NodeEventManager::For(gameObject())) return found;
    return NodeEventManager::Instance();
}

void EventScript::SetAlpha(float value) {
    // The materials are shared, so other objects using the same one fade too.
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        if (const auto& m = r->sharedMaterial()) m->SetFloat(kAlphaProperty, value);
}

void EventScript::AnimateAlpha(float newValue, float duration) {
    StartCoroutine("AnimateAlpha", AnimateAlphaRoutine(newValue, duration));
}

Routine EventScript::AnimateAlphaRoutine(float newValue, float duration) {
    // The first material found gives the starting value for all of them; without one the fade
    // starts from 1.
    float from = 1.0f;
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        if (const auto& m = r->sharedMaterial()) {
            from = m->GetFloat(kAlphaProperty);
            break;
        }
    // The step is fixed by the first frame, as the fade has always been paced.
    float step = duration > 0.0f ? Time::deltaTime() / duration : 1.0f;
    // A first frame with zero delta time would otherwise give a step of 0 and a loop that never
    // ends. With 0.02 s and a duration of 0.4 s the step is 0.05, or about 20 frames.
    if (step <= 0.0f) step = 1.0f;
    for (float t = 0.0f; t < 1.0f; t += step) {
        SetAlpha(from + (newValue - from) * t);
        co_await Wait::NextFrame();
    }
    // The loop ends before t is applied at 1, so the exact target is set here.
    SetAlpha(newValue);
}

void EventScript::StartEventEndOfFrame() { StartCoroutine(StartAtEndOfFrame()); }

Routine EventScript::StartAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    StartEvent();
}

}  // namespace vz::game
