#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace vz {
class GameObject;
class Transform;
}  // namespace vz

namespace vz::game {

// Builds the plain look of a vehicle, boat or aircraft from a side view drawn on a grid of
// "picture units" (the same grid as its 128-unit thumbnail), scaled to world units around an origin:
// the ground line of a vehicle, the waterline of a boat, the middle of an aircraft. Fixed parts go
// into one "Body" mesh, each drawn a little in front of the one before; the parts that later work
// moves (wheels, rotors, propellers, paddle wheels) become children of their own, placed at their
// centre so that turning them turns them in place.
class CraftBuilder {
public:
    // World units per picture unit: a city car (100 units) is 1.4 m long.
    static constexpr float kUnit = 0.014f;

    // depth is the body's thickness along z, in picture units.
    CraftBuilder(Transform* parent, Vector2 origin, float depth);

    CraftBuilder& Box(float x0, float y0, float x1, float y1, Color32 color);
    CraftBuilder& Poly(std::initializer_list<Vector2> outline, Color32 color);
    CraftBuilder& Ellipse(float cx, float cy, float rx, float ry, Color32 color);
    CraftBuilder& Disc(float cx, float cy, float r, Color32 color) { return Ellipse(cx, cy, r, r, color); }
    CraftBuilder& Strip(float ax, float ay, float bx, float by, float width, Color32 color);
    // A flat part on the front face: windows, stripes, lights.
    CraftBuilder& Window(float x0, float y0, float x1, float y1, Color32 color);
    CraftBuilder& WindowPoly(std::initializer_list<Vector2> outline, Color32 color);

    // A tyre with a hub, a child named "Wheel" and tagged "Wheel", standing on groundY.
    GameObject* Wheel(float cx, float radius, float groundY = 26.0f);
    // A spoked wheel (penny-farthing, paddle wheel), also a child of its own.
    GameObject* SpokedWheel(std::string name, float cx, float cy, float radius, int spokes, Color32 color);
    // A child of its own at (cx, cy) with an outline given relative to that centre.
    GameObject* Moving(std::string name, float cx, float cy, std::initializer_list<Vector2> outline, Color32 color);

    // Creates the "Body" child and gives back the root.
    GameObject* Finish();
    GameObject* root() const { return root_; }

private:
    Vector2 World(Vector2 p) const { return (p - origin_) * kUnit; }
    std::vector<Vector2> World(std::initializer_list<Vector2> outline) const;
    float FrontZ() const { return -depth_ * 0.5f; }
    struct Piece {
        std::vector<Vector2> outline;  // world units
        Color32 color;
        bool flat = false;
    };

    GameObject* root_;
    Vector2 origin_;
    float depth_;  // world units
    std::vector<Piece> pieces_;
};

}  // namespace vz::game
