#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz::ui {

class Canvas;

// What a graphic needs to know while it adds itself to a draw list.
struct UiDrawContext {
    const Canvas* rootCanvas = nullptr;
    float alpha = 1.0f;  // combined canvas-group alpha
    // World position to screen pixels (world-space canvases go through their camera).
    Vector2 ToScreen(Vector3 world) const;
};

}  // namespace vz::ui
