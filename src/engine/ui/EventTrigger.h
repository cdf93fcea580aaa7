/*
 * Bundles the pointer, drag, drop, scroll and selection handler interfaces into one component
 * whose overrides all lead into Fire, tagged with their event type. Listeners are added per type
 * and kept in entries_, which Fire searches for the type it was given. An override called for a
 * type without an entry does nothing.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace vz::ui {

// Each value is fired by one override in EventTrigger; a new value needs an override of its own
// before its listeners can run.
enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag, BeginDrag, Drag,
    EndDrag, Drop, Scroll, Select, Deselect
};

// Call-backs for pointer events set up from code, per event type. An object only counts as a
// handler of the types it has listeners for, so a trigger for clicks does not catch drags meant for
// a scroll view behind it.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    // The id belongs to the event of that type, so the caller must keep the type with it for
    // RemoveListener.
    UiListenerId AddListener(EventTriggerType type, Callback fn, const Object* owner = nullptr);
    void RemoveListener(EventTriggerType type, UiListenerId id);
    void RemoveAllListeners();
    // True only while the type has at least one listener; removing the last one makes it false
    // again.
    bool Handles(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Fire(EventTriggerType type, PointerEventData& e);
    struct Entry {
        EventTriggerType type;
        UiEvent<PointerEventData&> event;
    };
    Entry* Find(EventTriggerType type);
    // At most one entry per type, in order of first use. Growing the vector moves the entries, so
    // hold no Entry pointer across AddListener.
    std::vector<Entry> entries_;
};

}  // namespace vz::ui
