#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vz::ui {

class Graphic;
class ToggleGroup;

// An on/off switch; its graphic (the check mark) shows while it is on. In a group, switching one on
// switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool isOn() const { return isOn_; }
    // Runs onValueChanged when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    // Changes the value and the group without any call-back.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void PlayEffect(bool instant);

    bool isOn_ = false;
    UiEvent<bool> onValueChanged_;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

}  // namespace vz::ui
