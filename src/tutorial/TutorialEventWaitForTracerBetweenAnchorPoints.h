#pragma once

#include "engine/math/Vector3.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Allows only the arc tracer between two points and ends its step when the traced arc lies there.
class TutorialEventWaitForTracerBetweenAnchorPoints : public TutorialEvent {
public:
    // Only x and y count.
    Vector3 posA;
    Vector3 posB;

    void ShowEvent() override;
    void HideEvent() override;
    // Any brush, between the two points.
    bool CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) override;
};

}  // namespace vz::game
