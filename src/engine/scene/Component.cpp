/*
 * Forwards a component's state changes, coroutines and teardown to the shared scheduler, messenger
 * and object runtime, naming itself as owner of the routines it starts.
 */
#include "engine/scene/Component.h"

#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/time/RoutineScheduler.h"

namespace vz {

Component::~Component() {
    // The derived part is already destroyed here, so routines and listeners tied to this component
    // must go before its memory does.
    RoutineScheduler::Instance().StopAll(this);
    Messenger::RemoveAllListenersOf(this);
    ObjectRuntime::Instance().Unregister(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The result is a reference, so the fallback for a component without an object has to outlive
    // the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    ObjectRuntime::Instance().RefreshComponent(this);
}

RoutineId Component::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

RoutineId Component::StartCoroutine(std::string name, Routine routine) {
    return RoutineScheduler::Instance().Start(this, std::move(name), std::move(routine));
}

void Component::StopCoroutine(std::string_view name) { RoutineScheduler::Instance().Stop(this, name); }
void Component::StopCoroutine(RoutineId id) { RoutineScheduler::Instance().Stop(id); }
void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopAll(this); }

}  // namespace vz
