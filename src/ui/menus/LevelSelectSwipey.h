#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace vz {
class Camera;
}

namespace vz::game {

class LevelSelectManager;

// A drag surface over the world map that pans the camera along the worlds.
class LevelSelectSwipey : public Component {
public:
    static constexpr float kMetresPerPixel = 0.05f;
    static constexpr float kMinX = 0.0f;
    static constexpr float kMaxX = 330.0f;

    Handle<Camera> cam;
    Handle<LevelSelectManager> manager;

    // The camera's x moves against the drag, within kMinX .. kMaxX.
    void Drag(const ui::PointerEventData& event);
    // Stops the manager's running camera move.
    void MouseDown(const ui::PointerEventData& event);
    void DragBegin(const ui::PointerEventData&) {}
    void DragEnd(const ui::PointerEventData&) {}
};

}  // namespace vz::game
