#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace vz {
class GameObject;
class Material;
class Transform;
}  // namespace vz

namespace vz::game {

// The plain looks of the game's templates: outlines on the xy plane filled with one flat colour and
// extruded along +z (away from the camera), so they read in the flat editing view and in the tilted
// run view alike.
class FlatShapes {
public:
    FlatShapes() = delete;

    // 0xRRGGBB.
    static constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
    }

    static std::vector<Vector2> Rectangle(float x0, float y0, float x1, float y1);
    static std::vector<Vector2> Circle(Vector2 centre, float radius, int segments = 20);
    static std::vector<Vector2> Ellipse(Vector2 centre, Vector2 radii, int segments = 24);
    // A strip of the given width from a to b.
    static std::vector<Vector2> Strip(Vector2 a, Vector2 b, float width);

    // The filled outline (either winding) with its front face at zFront and its back depth further
    // along +z; a depth of 0 gives a flat face. An outline that cannot be filled gives an empty mesh.
    static Mesh Solid(std::span<const Vector2> outline, Color32 color, float depth, float zFront = 0.0f);
    // The band between two circles, as a solid like the above.
    static Mesh Ring(Vector2 centre, float outerRadius, float innerRadius, int segments, Color32 color, float depth,
                     float zFront = 0.0f);
    static std::shared_ptr<Mesh> Combine(std::span<const Mesh> parts, std::string name);

    // A child object that draws the mesh with the material.
    static GameObject* MeshChild(Transform* parent, std::string name, std::shared_ptr<Mesh> mesh,
                                 std::shared_ptr<Material> material, Vector3 localPosition = {});
};

}  // namespace vz::game
