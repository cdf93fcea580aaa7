#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace vz {
class GameObject;
class Material;
class Mesh;
class Sprite;
class Transform;
}  // namespace vz

namespace vz::game {

// The plain shapes every piece template is drawn with. Pieces take their colour from their mesh's
// vertices, so all of them share the template registry's bridge material and follow its
// "_Contrast" and "_ColorBlind" values.
class PieceLooks {
public:
    // A white square of one world unit; scaled and tinted into markers and highlights.
    static std::shared_ptr<Sprite> UnitSprite();
    // One unit along x, centred on the origin: pieces stretch it to their length.
    static std::shared_ptr<Mesh> UnitBar(float thickness);
    static std::shared_ptr<Material> BridgeMaterial();
    // A child drawing the mesh in the given colour with the shared bridge material.
    static GameObject* MeshChild(Transform* parent, std::string name, const std::shared_ptr<Mesh>& mesh, Color color);
    static GameObject* SpriteChild(Transform* parent, std::string name, Vector3 position, Vector3 scale, Color color,
                                   bool active);
    // Puts the object (and, when asked, its children) on a named bridge layer.
    static void PutOnLayer(GameObject* go, std::string_view layerName, bool recursive = false);
};

}  // namespace vz::game
