#include "ui/widgets/FlexibleResizeHandler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/FlexibleExtensions.h"

namespace vz::game {
namespace {

enum class Fixed { None, Low, High };  // left/bottom edge, right/top edge

struct Edges {
    Fixed horizontal;
    Fixed vertical;
};

// Which edges stay where they are for each handle, by its number.
constexpr Edges kFixedEdges[] = {
    {Fixed::Low, Fixed::Low},    // TopRight: left, bottom
    {Fixed::Low, Fixed::None},   // Right: left
    {Fixed::Low, Fixed::High},   // BottomRight: left, top
    {Fixed::None, Fixed::High},  // Bottom: top
    {Fixed::High, Fixed::High},  // BottomLeft: right, top
    {Fixed::High, Fixed::None},  // Left: right
    {Fixed::High, Fixed::Low},   // TopLeft: right, bottom
    {Fixed::None, Fixed::Low},   // Top: bottom
};

}  // namespace

void FlexibleResizeHandler::Start() {
    auto* trigger = GetComponent<ui::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<ui::EventTrigger>();
    _eventTrigger = trigger;
    FlexibleExtensions::AddEventTrigger(
        trigger, [this](ui::PointerEventData& e) { Resize(e.delta); }, ui::EventTriggerType::Drag);
}

void FlexibleResizeHandler::Resize(Vector2 screenDelta) {
    const int type = static_cast<int>(Type);
    if (type < 0 || type > 7) {
        Log::Error("Resize handle type {} is not one of the eight handles; nothing resized", type);
        return;
    }
    ui::RectTransform* target = Target.get();
    if (!target) return;
    ui::RectTransform* parent = target->parentRect();
    const Rect parentRect = parent ? parent->rect() : Rect(0.0f, 0.0f, 0.0f, 0.0f);
    // Drags arrive in screen pixels; sizes and insets are canvas units.
    ui::Canvas* canvas = target->canvas();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const Vector2 d = screenDelta / scale;
    // The target's pivot, from the parent's lower-left corner.
    const Vector3 local = target->transform()->localPosition();
    const Vector2 p{local.x - parentRect.xMin(), local.y - parentRect.yMin()};
    const Vector2 v = target->pivot();
    const Vector2 size = target->size();
    const Edges edges = kFixedEdges[type];
    const Vector2 parentSize = parentRect.size();
    // Horizontal first, then vertical: each axis keeps its fixed edge's inset from the parent.
    for (int axis = 0; axis < 2; ++axis) {
        const Fixed fixed = axis == 0 ? edges.horizontal : edges.vertical;
        if (fixed == Fixed::None) continue;
        const float pos = ui::AxisOf(p, axis), pivot = ui::AxisOf(v, axis), extent = ui::AxisOf(size, axis);
        const float delta = ui::AxisOf(d, axis);
        const bool low = fixed == Fixed::Low;
        const float length = std::clamp(low ? extent + delta : extent - delta, ui::AxisOf(MinimumDimmensions, axis),
                                        ui::AxisOf(MaximumDimmensions, axis));
        const float inset = low ? pos - pivot * extent : ui::AxisOf(parentSize, axis) - pos - (1.0f - pivot) * extent;
        using Edge = ui::RectTransform::Edge;
        const Edge edge = axis == 0 ? (low ? Edge::Left : Edge::Right) : (low ? Edge::Bottom : Edge::Top);
        target->SetInsetAndSizeFromParentEdge(edge, inset, length);
    }
}

}  // namespace vz::game
