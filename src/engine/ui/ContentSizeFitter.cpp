/*
 * Registers with the layout rebuilder while enabled and resizes its rectangle one axis at a time:
 * Fit picks that axis's mode, asks LayoutUtility for the minimum or preferred size and applies it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace vz::ui {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Writes only on a difference, so a rectangle that already fits is not touched again.
    if (AxisOf(rt->size(), axis) != size) rt->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace vz::ui
