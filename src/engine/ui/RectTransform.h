#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {

class Canvas;

// The rectangle of an interface object, placed inside its parent's rectangle by anchors and a pivot.
// It drives the x and y of the object's local position (z, rotation and scale stay the object's own),
// so world positions of objects on a screen-space canvas are screen pixels. Code that moves the
// transform directly is respected: the anchored position follows the new local position.
class RectTransform : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // A new interface object under parent (none: a scene root).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The rectangle of an object, added when it has none.
    static RectTransform* Of(GameObject* go);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local coordinates (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, inset from it, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent, leaving the given margins.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // Fixed size at the anchor point (anchors together).
    void Place(Vector2 anchor, Vector2 pivot, Vector2 anchoredPosition, Vector2 size);

    RectTransform* parentRect() const;
    Canvas* canvas() const;      // the nearest canvas at or above
    Canvas* rootCanvas() const;  // the outermost one

    // Screen pixels (origin lower left) to this rectangle's local coordinates and back. Fails when the
    // point's ray misses the rectangle's plane.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    Vector2 LocalPointToScreen(Vector2 local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // Screen-space bounds of the four corners.
    Rect ScreenRect() const;
    // World corners: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;

    // Writes the local position the anchors give, here and below (after the parent's size changed
    // or the object moved to another parent).
    void Apply();
    // Applies the branches whose object moved to another parent since they were last applied.
    void ApplyReparented();

private:
    friend class Canvas;
    void ApplyReparentedBranches();
    void ApplySelf();
    void ApplyChildren();
    void SyncFromTransform() const;
    Vector2 ReferencePoint() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 written_;
    mutable bool hasWritten_ = false;
    Transform* appliedParent_ = nullptr;
    // What ApplyReparented last looked at: no walk is needed while no object changed parent and no
    // rectangle came in (made or switched on) since.
    struct Looked {
        uint64_t parents = 0, rects = 0;
        bool operator==(const Looked&) const = default;
    };
    std::optional<Looked> lookedAt_;
    static inline uint64_t rectsComing_ = 0;
    // The parent's rectangle, looked up again when the object changes parent.
    mutable Transform* cachedParent_ = nullptr;
    mutable Handle<RectTransform> cachedParentRect_;
    mutable bool parentCached_ = false;
    // The outermost canvas, trusted while it is still a scene root above this object.
    mutable Handle<Canvas> cachedRootCanvas_;
};

// Component-wise access by axis index (0 x, 1 y).
inline float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace vz::ui
