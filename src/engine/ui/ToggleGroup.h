#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace vz::ui {

class Toggle;

// At most one toggle of the group is on; unless switching off is allowed, exactly one.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other toggle off (with or without their call-backs).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> toggles() const;

    // Puts the group in a valid state: one toggle on unless switching off is allowed.
    void EnsureValidState();
    void Start() override { EnsureValidState(); }

private:
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace vz::ui
