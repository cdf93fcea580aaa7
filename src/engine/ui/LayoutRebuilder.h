#pragma once

namespace vz {
class Component;
}

namespace vz::ui {

class RectTransform;

// Runs the layout of one branch now: sizes are gathered children first and applied parents first,
// x before y. The interface system lays out every canvas once a frame; call this to measure or
// place something in the middle of a frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The per-frame pass of a canvas: branches moved to another parent are placed again, then the
    // layout runs.
    static void RebuildCanvas(RectTransform* canvasRoot);

    // Engine use: layout groups and size fitters announce themselves while enabled, so a pass only
    // visits them and the children they place.
    static void Register(Component* controller);
    static void Unregister(Component* controller);
};

}  // namespace vz::ui
