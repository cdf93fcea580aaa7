/*
 * Gathers the fixed parts as outlines in pieces_, already in world units, and makes one mesh of
 * them in Finish. Wheels and moving parts skip that list and become children of the root as soon
 * as they are called for. The order of the calls that add pieces sets their z layers. Finish comes
 * last and once, since each call adds another "Body" and "Locator" to the same root.
 */
#include "core/CraftBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "engine/scene/GameObject.h"

namespace vz::game {
namespace {

// Each part sits this far in front of the one before, so overlapping faces never fight for a pixel.
constexpr float kLayerStep = 0.004f;
// From the top of the body to the point the level's label hangs under (labels are raised further).
constexpr float kLocatorClearance = 0.3f;
constexpr Color32 kTyre = FlatShapes::Hex(0x26282c);
constexpr Color32 kHub = FlatShapes::Hex(0xb8bcc4);

std::vector<Vector2> Around(Vector2 centre, float rx, float ry, int segments) {
    return FlatShapes::Ellipse(centre, {rx, ry}, segments);
}

}  // namespace

// The origin stays in picture units because World subtracts it before scaling, while the depth is
// scaled here. A depth of 40 becomes 0.56, and the body then reaches from z -0.28 to 0.28.
CraftBuilder::CraftBuilder(Transform* parent, Vector2 origin, float depth)
    : root_(GameObject::Create("Craft", parent)), origin_(origin), depth_(depth * kUnit) {}

// With an origin of (64, 26), the picture point (114, 26) becomes (0.7, 0).
std::vector<Vector2> CraftBuilder::World(std::initializer_list<Vector2> outline) const {
    std::vector<Vector2> out;
    out.reserve(outline.size());
    for (Vector2 p : outline) out.push_back(World(p));
    return out;
}

CraftBuilder& CraftBuilder::Box(float x0, float y0, float x1, float y1, Color32 color) {
    pieces_.push_back({FlatShapes::Rectangle(World({x0, y0}).x, World({x0, y0}).y, World({x1, y1}).x, World({x1, y1}).y),
                       color});
    return *this;
}

CraftBuilder& CraftBuilder::Poly(std::initializer_list<Vector2> outline, Color32 color) {
    pieces_.push_back({World(outline), color});
    return *this;
}

// The centre is a position and goes through World; the radii are lengths, so they are only scaled
// and the origin must not be taken off them.
CraftBuilder& CraftBuilder::Ellipse(float cx, float cy, float rx, float ry, Color32 color) {
    pieces_.push_back({Around(World({cx, cy}), rx * kUnit, ry * kUnit, 28), color});
    return *this;
}

// Two equal end points give an empty outline, which adds nothing to the body but still uses up a
// layer in Finish.
CraftBuilder& CraftBuilder::Strip(float ax, float ay, float bx, float by, float width, Color32 color) {
    pieces_.push_back({FlatShapes::Strip(World({ax, ay}), World({bx, by}), width * kUnit), color});
    return *this;
}

// The last value marks the piece as flat: Finish gives it no thickness and moves it one extra step
// forward.
CraftBuilder& CraftBuilder::Window(float x0, float y0, float x1, float y1, Color32 color) {
    pieces_.push_back(
        {FlatShapes::Rectangle(World({x0, y0}).x, World({x0, y0}).y, World({x1, y1}).x, World({x1, y1}).y), color, true});
    return *this;
}

CraftBuilder& CraftBuilder::WindowPoly(std::initializer_list<Vector2> outline, Color32 color) {
    pieces_.push_back({World(outline), color, true});
    return *this;
}

// The tyre is 0.06 thicker than the body and starts 0.03 in front of it, so it stands out equally
// on both sides. Its shapes are drawn around (0, 0) and the child is moved to the wheel's centre,
// one radius above the ground, which lets it roll about its hub.
GameObject* CraftBuilder::Wheel(float cx, float radius, float groundY) {
    const float r = radius * kUnit;
    const float front = FrontZ() - 0.03f;
    std::vector<Mesh> parts;
    parts.push_back(FlatShapes::Solid(FlatShapes::Circle({}, r, 24), kTyre, depth_ + 0.06f, front));
    parts.push_back(FlatShapes::Solid(FlatShapes::Circle({}, r * 0.5f, 16), kHub, 0.0f, front - kLayerStep));
    Vector2 centre = World({cx, groundY + radius});
    GameObject* wheel = FlatShapes::MeshChild(root_->transform(), "Wheel", FlatShapes::Combine(parts, "Wheel"),
                                              PrefabAssets::Shared().defaultColorMaterial, {centre.x, centre.y, 0.0f});
    wheel->SetTag("Wheel");
    return wheel;
}

GameObject* CraftBuilder::SpokedWheel(std::string name, float cx, float cy, float radius, int spokes, Color32 color) {
    const float r = radius * kUnit;
    // A tenth of the radius, but at least 0.02 so that small wheels keep a visible rim: radius 50
    // gives 0.07, radius 10 gives 0.02 instead of 0.014.
    const float rim = std::max(0.02f, r * 0.1f);
    const float front = FrontZ() - 0.02f;
    const float thickness = depth_ * 0.3f;
    std::vector<Mesh> parts;
    parts.push_back(FlatShapes::Ring({}, r, r - rim, 32, color, thickness, front));
    for (int i = 0; i < spokes; ++i) {
        // Each strip crosses the whole wheel, so the angles cover only half a turn: 4 spokes lie
        // at 0, 45, 90 and 135 degrees and show as eight arms. Their ends stop in the middle of
        // the rim's band, and they sit one step behind the rim while the hub sits one step before
        // it.
        float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(spokes);
        Vector2 d{std::cos(a) * (r - rim * 0.5f), std::sin(a) * (r - rim * 0.5f)};
        parts.push_back(FlatShapes::Solid(FlatShapes::Strip(-d, d, rim * 0.6f), color, thickness, front + kLayerStep));
    }
    parts.push_back(FlatShapes::Solid(FlatShapes::Circle({}, rim * 1.5f, 12), color, thickness, front - kLayerStep));
    Vector2 centre = World({cx, cy});
    return FlatShapes::MeshChild(root_->transform(), std::move(name), FlatShapes::Combine(parts, "SpokedWheel"),
                                 PrefabAssets::Shared().defaultColorMaterial, {centre.x, centre.y, 0.0f});
}

GameObject* CraftBuilder::Moving(std::string name, float cx, float cy, std::initializer_list<Vector2> outline,
                                 Color32 color) {
    std::vector<Vector2> local;
    local.reserve(outline.size());
    // These points are relative to the part's centre, so they are scaled without going through
    // World, which would take the origin off a second time.
    for (Vector2 p : outline) local.push_back(p * kUnit);
    std::vector<Mesh> parts;
    parts.push_back(FlatShapes::Solid(local, color, depth_ * 0.2f, FrontZ() - 0.02f));
    Vector2 centre = World({cx, cy});
    return FlatShapes::MeshChild(root_->transform(), name, FlatShapes::Combine(parts, name),
                                 PrefabAssets::Shared().defaultColorMaterial, {centre.x, centre.y, 0.0f});
}

GameObject* CraftBuilder::Finish() {
    std::vector<Mesh> parts;
    parts.reserve(pieces_.size());
    // Smaller z is nearer the camera, so z goes down by one step per piece. With a front at -0.28,
    // the third piece starts from -0.288.
    float z = FrontZ();
    for (const Piece& p : pieces_) {
        parts.push_back(FlatShapes::Solid(p.outline, p.color, p.flat ? 0.0f : depth_, p.flat ? z - kLayerStep : z));
        z -= kLayerStep;
    }
    // The level's letter label stands just over the craft's top, above the middle of its body.
    float left = 0.0f, right = 0.0f, top = 0.0f;
    // The first point sets the bounds instead of being compared with 0; otherwise a craft lying
    // wholly below its origin would get a top of 0. Only pieces_ counts here, not wheels or moving
    // parts.
    bool any = false;
    for (const Piece& p : pieces_)
        for (Vector2 v : p.outline) {
            left = any ? std::min(left, v.x) : v.x;
            right = any ? std::max(right, v.x) : v.x;
            top = any ? std::max(top, v.y) : v.y;
            any = true;
        }
    FlatShapes::MeshChild(root_->transform(), "Body", FlatShapes::Combine(parts, "Body"),
                          PrefabAssets::Shared().defaultColorMaterial);
    GameObject* locator = GameObject::Create("Locator", root_->transform());
    // Bounds of -0.7 to 0.5 with a top of 0.6 put the locator at (-0.1, 0.9). Without pieces it
    // ends up at (0, 0.3).
    locator->transform()->SetLocalPosition({(left + right) * 0.5f, top + kLocatorClearance, 0.0f});
    pieces_.clear();
    return root_;
}

}  // namespace vz::game
