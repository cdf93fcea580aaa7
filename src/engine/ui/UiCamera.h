#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz::ui {

// How a world-space canvas meets the screen: the renderer bridge wraps a scene camera in one of these.
// Screen points are pixels with the origin at the lower left.
class UiCamera {
public:
    virtual ~UiCamera() = default;
    virtual Vector2 WorldToScreenPoint(Vector3 world) const = 0;
    virtual void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const = 0;
};

}  // namespace vz::ui
