#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

namespace vz::game {

// A resize handle: each drag on its object resizes Target within the size limits, keeping the
// edges opposite the handle where they are.
class FlexibleResizeHandler : public Component {
public:
    enum class HandlerType { TopRight = 0, Right = 1, BottomRight = 2, Bottom = 3, BottomLeft = 4, Left = 5, TopLeft = 6, Top = 7 };

    HandlerType Type = HandlerType::BottomRight;
    Handle<ui::RectTransform> Target;
    Vector2 MinimumDimmensions{50.0f, 50.0f};
    Vector2 MaximumDimmensions{800.0f, 800.0f};
    Handle<ui::EventTrigger> _eventTrigger;

    // Registers the drag handler on the event trigger of its own object (adding one when missing).
    void Start() override;
    // Resizes by a pointer movement in screen pixels. A Type outside the eight handles is logged
    // and changes nothing.
    void Resize(Vector2 screenDelta);
};

}  // namespace vz::game
