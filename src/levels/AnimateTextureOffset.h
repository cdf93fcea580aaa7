#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class LineRenderer;
}  // namespace vz

namespace vz::game {

// Scrolls a dashed interface line: its texture offset runs from 0 towards -speed twice a real
// second and jumps back, while the line's object is active.
class AnimateTextureOffset : public Component {
public:
    Handle<LineRenderer> line;
    float speed = 1.0f;

    void Update() override;
};

}  // namespace vz::game
