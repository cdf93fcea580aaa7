#pragma once

namespace vz::ui {

class RectTransform;

// Runs the layout of one branch now: sizes are gathered children first and applied parents first,
// x before y. The interface system lays out every canvas once a frame; call this to measure or
// place something in the middle of a frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace vz::ui
