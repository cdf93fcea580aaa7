#pragma once

#include <span>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// A stand-alone terrain piece made from its outline alone: level previews and audience payloads
// carry only the outline of each piece.
class GhostTerrainComponent : public Component {
public:
    // The outline comes from outside, so it is bounded before the triangulation sees it.
    static constexpr size_t kMinPoints = 3;
    static constexpr size_t kMaxPoints = 512;

    // 3 to 512 points, every one finite: an outline from outside that may be filled and collided.
    static bool IsUsableOutline(std::span<const Vector2> points);

    // Holds the mesh filter the filled outline is drawn with.
    Handle<GameObject> meshObject;

    // Fills the outline into a new mesh of meshObject (vertices (x, y, 0), uvs (x, y), in the order
    // given) and makes it the first path of the polygon collider on this object. An outline with
    // fewer than 3 or more than 512 points, or with a point that is not finite, builds nothing (with
    // a log line) and gives false.
    bool Make(std::span<const Vector2> points);
};

}  // namespace vz::game
