/*
 * Lays children out in one line, with the same code serving rows and columns through the
 * isVertical flag. CalcAlongAxis sums or maximises the children's sizes into totals, and
 * SetChildrenAlongAxis later compares those totals with the real size to divide the space. The
 * totals of an axis must thus be computed before its children are placed. Both read each child
 * through GetChildSizes, so they agree on its limits.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace vz::ui {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        // An uncontrolled child reports its present size as minimum and preferred alike, so it is
        // not squeezed when space is short.
        min = AxisOf(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force-expand raises flexibility to at least 1 and leaves a larger value alone. For an
    // uncontrolled child just the slot around it grows.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the line: a row (false) on axis 1, or a column (true) on axis
    // 0.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it, sizes add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop added a gap after the last child too: three children of 50 with spacing 10 make
        // 180, corrected to 170.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling under minimum, so the interpolation range used for placing
    // cannot be negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = AxisOf(rectTransform()->size(), axis);
    bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size; the others stop at their preferred size.
            float hi = flexible > 0.0f ? size : preferred;
            float required = Mathf::Clamp(innerSize, min, hi);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside the slot it would have filled.
                float offsetInCell = (required - AxisOf(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0.0f;
    float surplus = size - totalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child the whole line is aligned as a block. Otherwise the surplus is
        // split by flexibility: 100 spare over flexibilities 1 and 3 gives 25 per unit, so 25 and
        // 75.
        if (totalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, totalPreferredSize(axis) - combinedPadding);
        else if (totalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    if (totalMinSize(axis) != totalPreferredSize(axis)) {
        // How far the size lies between the two totals: minimum 100, preferred 300 and size 200
        // give 0.5, so each child gets half of its own range. The check above avoids dividing by
        // zero.
        minMaxLerp = (size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis));
        minMaxLerp = minMaxLerp < 0.0f ? 0.0f : (minMaxLerp > 1.0f ? 1.0f : minMaxLerp);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep their
        // share of the surplus around them.
        pos += childSize + spacing_;
    }
}

}  // namespace vz::ui
