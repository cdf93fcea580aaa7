/*
 * Provides the shared steps of a layout group: gathering children, storing size totals per axis
 * and placing children from the left or top edge. Axis 0 is horizontal, 1 vertical. The horizontal
 * input pass rebuilds the child list, so it must run before anything reads that list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace vz::ui {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(this);
    UiRegistry::Add(gameObject(), static_cast<ILayoutElement*>(this));
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
    UiRegistry::Remove(gameObject(), static_cast<ILayoutElement*>(this));
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const UiNodeInfo* n = UiRegistry::Find(t->GetChild(i)->gameObject());
        if (!n || !n->rect) continue;
        bool ignore = false;
        // One override asking to be ignored is enough to leave the child out.
        for (LayoutElement* e : n->layoutOverrides)
            if (e->ignoreLayout()) ignore = true;
        if (!ignore) rectChildren_.push_back(n->rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

// With width 200, padding 10 on both sides, 100 required and a centre fraction of 0.5, the surplus
// is 80 and the start 10 + 40 = 50. A negative surplus moves the start back by the same fraction.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = AxisOf(rectTransform()->size(), axis);
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child but keeps its sizeDelta, which equals its size once both anchors meet on the
// edge.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax(), ap = child->anchoredPosition();
    float anchor = axis == 0 ? 0.0f : 1.0f;
    AxisOf(amin, axis) = anchor;
    AxisOf(amax, axis) = anchor;
    float size = AxisOf(child->sizeDelta(), axis);
    float pivot = AxisOf(child->pivot(), axis);
    // Y grows upward while pos counts down from the top: pos 10, size 20, pivot 0.5 gives -20.
    AxisOf(ap, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    child->SetAnchors(amin, amax);
    child->SetAnchoredPosition(ap);
}

// Unlike the overload above, this also sets the child's size.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace vz::ui
