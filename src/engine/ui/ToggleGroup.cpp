/*
 * Keeps the list of toggles that exclude one another and switches the rest off when one goes on.
 * Toggles add and remove themselves; the group holds handles, so a destroyed toggle reads as null
 * and is skipped. State is written straight into the toggles, and listeners run in the middle of
 * the loops, which therefore walk copies of the list.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace vz::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Registering twice is harmless, since SetGroup and OnEnable can both do it.
    for (auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also sweeps out handles whose toggle is gone.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [t](const Handle<Toggle>& h) { return !h || h.get() == t; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get()) out.push_back(t);
    return out;
}

// The listeners told below may destroy toggles of the group: each one is looked at through its handle.
void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // A listener may register or unregister toggles, which would invalidate iterators into
    // toggles_. The argument t is only compared, never dereferenced, so it may be destroyed
    // meanwhile.
    const std::vector<Handle<Toggle>> snapshot = toggles_;
    for (const Handle<Toggle>& h : snapshot) {
        Toggle* other = h.get();
        if (!other || other == t || !other->isOn()) continue;
        other->isOn_ = false;
        other->PlayEffect(other->toggleTransition() == Toggle::ToggleTransition::None);
        // Comes last because the listener may destroy this toggle.
        if (sendCallback) other->onValueChanged().Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    // First means first in registration order.
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const std::vector<Handle<Toggle>> snapshot = toggles_;
    for (const Handle<Toggle>& h : snapshot) {
        Toggle* t = h.get();
        if (!t || !t->isOn()) continue;
        // Toggle::Set would refuse to switch off the last one when allowSwitchOff_ is false.
        // Writing the field goes round that, so the group can end with none on until
        // EnsureValidState runs.
        t->isOn_ = false;
        t->PlayEffect(t->toggleTransition() == Toggle::ToggleTransition::None);
        if (sendCallback) t->onValueChanged().Invoke(false);
    }
}

// With none on and one required, the first registered toggle goes on. With B and C on out of A, B,
// C, B stays and C goes off. An empty group is left alone.
void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    auto all = toggles();
    if (!allowSwitchOff_ && on.empty() && !all.empty()) {
        all.front()->SetIsOn(true);
        return;
    }
    // More than one on: the first keeps its place.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace vz::ui
