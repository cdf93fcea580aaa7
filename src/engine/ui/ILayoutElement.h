#pragma once

namespace vz::ui {

// Something that tells layout groups how big it would like to be. Negative values mean "no opinion";
// among the elements on one object the highest priority with an opinion wins, ties take the larger.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called by the layout pass, children first, before the sizes below are read for that axis.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace vz::ui
