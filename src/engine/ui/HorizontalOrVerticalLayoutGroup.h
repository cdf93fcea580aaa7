#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vz::ui {

// Places the children in a row or a column. Along the main axis each child gets its preferred size,
// squeezed towards its minimum when space is short, plus a share of the surplus by flexibility;
// across, it gets the inner size clamped to its own limits.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { forceExpandWidth_ = v; }
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { forceExpandHeight_ = v; }
    // Off: the group only moves its children, their sizes stay theirs.
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v) { controlWidth_ = v; }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v) { controlHeight_ = v; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
};

}  // namespace vz::ui
