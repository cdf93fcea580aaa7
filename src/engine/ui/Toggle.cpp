/*
 * Holds an on/off state, fades its graphic to match and keeps its group in step. Clicks and
 * setters meet in Set, which asks the group whether switching off is allowed, stores the state,
 * has the group switch the others off, and only then reports its own change. A toggle is
 * registered with its group only while active.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace vz::ui {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Enabling switches the others off without running their listeners.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // group_ is kept, so enabling again rejoins the same group.
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    bool inLiveGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one on stays on, and nothing changed.
    if (inLiveGroup && !value && !g->allowSwitchOff()) {
        bool anotherOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) anotherOn = true;
        if (!anotherOn) return;
    }
    // Set before the group is told, so the others' listeners already see this toggle on.
    isOn_ = value;
    Handle<Toggle> self = this;
    if (inLiveGroup && isOn_) g->NotifyToggleOn(this, notify);
    // The others' listeners may have destroyed this toggle.
    if (!self) return;
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    // Only the alpha changes, so the graphic stays active while the toggle is off.
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace vz::ui
