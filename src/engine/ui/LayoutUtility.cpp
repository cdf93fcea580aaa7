/*
 * Reduces the layout elements on one object to a single minimum, preferred or flexible size per
 * axis. Each getter hands Property a small function that reads one value, and Property settles
 * which element wins.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace vz::ui {
namespace {

// The highest priority wins, and the larger value wins a tie. With 80 at priority 0, then 50 and
// 60 at priority 1, the result is 60.
template <typename Get>
float Property(const RectTransform* rect, float fallback, Get&& get) {
    if (!rect) return 0.0f;
    float value = fallback;
    int maxPriority = INT_MIN;
    const UiNodeInfo* n = UiRegistry::Find(rect->gameObject());
    if (!n) return value;
    for (const ILayoutElement* e : n->layoutElements) {
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float v = get(*e);
        // A negative value means the element has no say. It is skipped before maxPriority rises,
        // so elements of lower priority can still supply the size.
        if (v < 0.0f) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float min = GetMinSize(rect, axis);
    float pref = axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredWidth(); })
                           : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredHeight(); });
    return pref > min ? pref : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Property(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace vz::ui
