#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace vz::game {

// Keeps its object (a tooltip with its pivot in the middle) inside a canvas. It does not follow
// the pointer by itself: it is placed only when it becomes active and by ManualUpdate/ForceUpdate.
class FollowMousePointer : public Component {
public:
    Handle<ui::Canvas> referenceCanvas;
    // Screen pixels, worked out by UpdateSizes: half the first image's size, the canvas's size.
    float w = 0.0f;
    float h = 0.0f;
    float canvasW = 0.0f;
    float canvasH = 0.0f;

    void OnEnable() override { ForceUpdate(); }
    void UpdateSizes();
    // Moves the object back inside on the right, left and top; the lower edge is not clamped.
    void UpdatePosition();
    void ManualUpdate();
    void ForceUpdate();
};

}  // namespace vz::game
