/*
 * Keeps one event per trigger type and runs it when the matching handler method passes its data
 * on. An entry is made by the first AddListener for its type.
 */
#include "engine/ui/EventTrigger.h"

namespace vz::ui {

// Null when the type has no entry. The pointer goes into entries_, so adding an entry or clearing
// the list makes it stale.
EventTrigger::Entry* EventTrigger::Find(EventTriggerType type) {
    for (auto& e : entries_)
        if (e.type == type) return &e;
    return nullptr;
}

UiListenerId EventTrigger::AddListener(EventTriggerType type, Callback fn, const Object* owner) {
    Entry* e = Find(type);
    if (!e) {
        entries_.push_back({type, {}});
        e = &entries_.back();
    }
    return e->event.AddListener(std::move(fn), owner);
}

void EventTrigger::RemoveListener(EventTriggerType type, UiListenerId id) {
    if (Entry* e = Find(type)) e->event.RemoveListener(id);
}

void EventTrigger::RemoveAllListeners() { entries_.clear(); }

// An entry stays after its last listener is removed, so the listener count decides, not the
// entry's presence.
bool EventTrigger::Handles(EventTriggerType type) const {
    for (const auto& e : entries_)
        if (e.type == type && e.event.listenerCount() > 0) return true;
    return false;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    // A copy, so a listener that adds another type does not invalidate the one running.
    if (Entry* e = Find(type)) {
        UiEvent<PointerEventData&> ev = e->event;
        ev.Invoke(data);
    }
}

// Selection has no pointer data to pass on, so listeners get a default-built one that lives only
// for this call.
void EventTrigger::OnSelect() {
    PointerEventData none;
    Fire(EventTriggerType::Select, none);
}

void EventTrigger::OnDeselect() {
    PointerEventData none;
    Fire(EventTriggerType::Deselect, none);
}

}  // namespace vz::ui
