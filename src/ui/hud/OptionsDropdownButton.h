#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// An expanding drop-down: its `dropdown` object grows open (vertical scale 1) or shuts (0) in a
// tenth of a second on real time, so it moves while the game is paused. Only a click that opens it
// fires the advert hook "ShowSetting"; opening it from code does not.
class OptionsDropdownButton : public Component {
public:
    static constexpr float kAnimationDuration = 0.1f;

    Handle<GameObject> dropdown;
    // True until the widget starts, when it collapses at once.
    bool expanded = true;
    // Kept for the scene; nothing reads it.
    int expandedHeight = 0;

    void Start() override;
    // The click: open shuts, shut opens (then the advert hook).
    void Toggle();
    void ToggleToState(bool state);
    // Shuts when open.
    void Collapse();
    // Shuts at once.
    void Close();
    void AnimateOpen();
    void AnimateClose();
    bool IsOpen() const { return expanded; }
    // Stops a running animation, then scales the drop-down's height to `height` (0 or 1).
    void AnimateHeight(int height, float duration);
    void SetStateOnChildren(bool) {}
};

}  // namespace vz::game
