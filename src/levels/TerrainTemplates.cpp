// Terrain pieces as flat-coloured solids: a body in the theme's terrain colour under a lighter top
// band. The body's bottom row sits at one height so the extender can stretch it; the collider follows
// the same outline.

#include "levels/TerrainTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "core/Utilities.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "levels/CollidersLayout.h"
#include "levels/GhostTerrainComponent.h"
#include "levels/LayoutManager.h"
#include "levels/TerrainComponent.h"

namespace vz::game {
namespace {

constexpr float kLandLength = 30.0f;  // reaches past the screen edge at every zoom
constexpr float kDepth = TerrainTemplates::kDepth;
// Thickness of the lighter band; half of it is also how far the band's middle line lies below the
// surface edge.
constexpr float kTopBand = 0.35f;

// Clamps each channel to 0 to 1 before scaling, so an out-of-range colour cannot overflow the
// byte: 1.4 gives 255, -0.2 gives 0 and 0.5 gives 128. The alpha of the input is ignored and the
// result is opaque.
Color32 ToColor32(Color c) {
    auto channel = [](float v) {
        return static_cast<uint8_t>(std::nearbyint(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// The top band: a strip just under each surface edge that is flatter than 45 degrees. The surface is
// the outline after its two bottom corners.
std::vector<Mesh> TopBand(const std::vector<Vector2>& outline, Color32 color, float zFront) {
    std::vector<Mesh> strips;
    // The edge that closes the outline, from the last point back to the first, is not visited, so
    // the far side gets no band. Fewer than four points give no strips at all.
    for (size_t i = 2; i + 1 < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[i + 1];
        // An edge of exactly 45 degrees still gets a strip. In start outline 1 the slope from (0,
        // -2.5) to (-1.5, 0) rises 2.5 over 1.5 and is skipped, while the flat run behind it is
        // covered.
        if (std::fabs(b.y - a.y) > std::fabs(b.x - a.x)) continue;
        // Lowers the strip's middle line by half its thickness, 0.175, so that on a flat edge its
        // upper side meets the surface instead of standing above it.
        const Vector2 down{0.0f, -kTopBand * 0.5f};
        strips.push_back(FlatShapes::Solid(FlatShapes::Strip(a + down, b + down, kTopBand), color, 0.0f, zFront));
    }
    return strips;
}

// Makes one trigger box spanning left to right under parent and returns it through slot, which
// must be a handle that outlives the call, such as those of CollidersLayout.
void AddZone(Transform* parent, std::string name, float left, float right, Handle<GameObject>& slot) {
    GameObject* zone = GameObject::Create(std::move(name), parent);
    zone->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    zone->transform()->SetLocalScale({1.0f, 4.98f, 1.0f});
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({right - left, 1.0f});
    // Size 1 and offset -0.5 put the box between local y -1 and 0; with the zone's y scale it
    // reaches from 0 down to -4.98, so its top stays at the parent's origin.
    box->SetOffset({(left + right) * 0.5f, -0.5f});
    slot = zone;
}

// Assembles one piece: the component on the root, a combined mesh for body and band, an optional
// roof, and a collider group with two zones and the solid outline. The arrangement matters to
// TerrainComponent, which stretches only direct children tagged "Terrain" and searches below
// itself for a CollidersLayout.
GameObject* BuildPiece(Transform* parent, const std::string& name, Static::Theme theme,
                       TerrainComponent::TerrainType role, std::vector<Vector2> outline, bool tunnel) {
    // Keeps what follows the last slash. Without a slash rfind returns npos, and adding 1 wraps to
    // 0, so the whole name is kept.
    GameObject* root = GameObject::Create(name.substr(name.rfind('/') + 1), parent);
    root->SetTag("TerrainLayout");
    auto* terrain = root->AddComponent<TerrainComponent>();
    terrain->terrainType = role;

    const Color body = Utilities::GetTerrainColorForTheme(theme);
    const Color top = Color::Lerp(body, Color::white(), 0.3f);
    std::vector<Mesh> parts;
    parts.push_back(FlatShapes::Solid(outline, ToColor32(body), kDepth, -kDepth * 0.5f));
    // The strips lie 0.01 in front of the body's front face, so the two surfaces do not compete
    // for the same depth.
    for (Mesh& strip : TopBand(outline, ToColor32(top), -kDepth * 0.5f - 0.01f)) parts.push_back(std::move(strip));
    GameObject* mesh = FlatShapes::MeshChild(root->transform(), "Terrain", FlatShapes::Combine(parts, "Terrain"),
                                             PrefabAssets::Shared().defaultColorMaterial);
    mesh->SetTag("Terrain");

    // Measured over the whole outline and not just its surface, so the zones also cover a base
    // that is wider than the top.
    float left = outline.front().x, right = left;
    for (const Vector2& p : outline) {
        left = std::fmin(left, p.x);
        right = std::fmax(right, p.x);
    }
    if (tunnel) {
        // The roof stands over the bridge edge, so it is no part of the stretched ground.
        const float x0 = role == TerrainComponent::TerrainType::Middle ? left : -8.0f;
        // The roof of a start piece runs from x = -8 to 0.5, half a unit past the edge at x = 0; a
        // middle roof covers the full extent of its outline.
        const float x1 = role == TerrainComponent::TerrainType::Middle ? right : 0.5f;
        std::vector<Mesh> roof;
        roof.push_back(FlatShapes::Solid(FlatShapes::Rectangle(x0, 3.2f, x1, 6.0f), ToColor32(body), kDepth,
                                         -kDepth * 0.5f));
        // The child gets no "Terrain" tag, which is what keeps it out of TerrainComponent's
        // stretching.
        FlatShapes::MeshChild(root->transform(), "TunnelRoof", FlatShapes::Combine(roof, "TunnelRoof"),
                              PrefabAssets::Shared().defaultColorMaterial);
    }

    GameObject* collidersObject = GameObject::Create("Colliders", root->transform());
    auto* colliders = collidersObject->AddComponent<CollidersLayout>();
    AddZone(collidersObject->transform(), "NoClickZone", left, right, colliders->noClickZone);
    AddZone(collidersObject->transform(), "ColliderZone", left, right, colliders->colliderZone);
    GameObject* collider = GameObject::Create("TerrainCollider", collidersObject->transform());
    // Moves the outline away, so everything that reads its points has to come earlier.
    collider->AddComponent<PolygonCollider2D>()->SetPoints(std::move(outline));
    colliders->terrainCollider = collider;
    return root;
}

// Stores a recipe and not an object: the lambda holds its own copies of the name, theme and
// outline and builds a new piece on each call. The outline is passed on by value, so BuildPiece
// can move from it without emptying the stored one.
void Register(const std::string& name, Static::Theme theme, TerrainComponent::TerrainType role,
              std::vector<Vector2> outline, bool tunnel = false) {
    // The first registration of a name wins; a later one with another outline is ignored.
    if (TemplateRegistry::Has(name)) return;
    TemplateRegistry::Register(name, [=](Transform* parent) { return BuildPiece(parent, name, theme, role, outline, tunnel); });
}

// Makes an empty shell: the mesh has no vertices and the polygon collider is given no points here,
// while the ghost component receives the mesh child to work with.
GameObject* BuildGhostTerrain(Transform* parent) {
    GameObject* root = GameObject::Create("GhostTerrain", parent);
    root->AddComponent<PolygonCollider2D>();
    auto* ghost = root->AddComponent<GhostTerrainComponent>();
    ghost->meshObject = FlatShapes::MeshChild(root->transform(), "mesh", std::make_shared<Mesh>(),
                                              PrefabAssets::Shared().defaultColorMaterial);
    return root;
}

}  // namespace

// Points run counter-clockwise from the far bottom corner, then along the surface from the edge
// near x = 0 back to the far end. New shapes must keep the two bottom corners first, because
// TopBand starts its strips after them.
std::vector<Vector2> TerrainTemplates::StartOutline(int index) {
    const float far = -kLandLength, b = kBottom;
    switch (index) {
        case 1:  // a slope down to a low edge
            return {{far, b}, {0.0f, b}, {0.0f, -2.5f}, {-1.5f, 0.0f}, {far, 0.0f}};
        case 2:  // a step
            return {{far, b}, {0.0f, b}, {0.0f, -1.5f}, {-2.0f, -1.5f}, {-2.0f, 0.0f}, {far, 0.0f}};
        case 3:  // an undercut cliff
            return {{far, b}, {-0.6f, b}, {-1.0f, -2.5f}, {0.0f, 0.0f}, {far, 0.0f}};
        case 4:  // a low ledge below the bank
            return {{far, b}, {0.0f, b}, {0.0f, -1.0f}, {-3.0f, -1.0f}, {-4.0f, 0.0f}, {far, 0.0f}};
        case 5:  // a high bank falling to the edge
            // The one start shape that rises above y = 0. Its slope climbs 1.5 over 2 units, flat
            // enough to get a top band.
            return {{far, b}, {0.0f, b}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {-3.0f, 1.5f}, {far, 1.5f}};
        case LayoutManager::kFlatIndex:
            return {{far, b}, {0.0f, b}, {0.0f, 0.0f}, {far, 0.0f}};
        // An unlisted index also ends here, so the result is never an empty outline.
        default:  // 0 and the tunnel: a straight cliff with a rounded lip
            return {{far, b}, {0.0f, b}, {0.0f, -0.3f}, {-0.1f, -0.1f}, {-0.3f, 0.0f}, {far, 0.0f}};
    }
}

// Centred on x = 0, with a base 0.3 wider on each side than the surface: width 4 runs from -2 to 2
// on top and from -2.3 to 2.3 at the bottom.
std::vector<Vector2> TerrainTemplates::MiddleOutline(float width) {
    const float half = width * 0.5f;
    return {{-half - 0.3f, kBottom}, {half + 0.3f, kBottom}, {half, 0.0f}, {-half, 0.0f}};
}

// Fills the registry with start and middle pieces for each theme and with the ghost piece. Names
// already present are skipped, so it can be called before every use. No piece gets the Right role
// here; TerrainComponent's flip can mirror a start piece.
void TerrainTemplates::EnsureRegistered() {
    using Role = TerrainComponent::TerrainType;
    const Static::TerrainType start = Static::TerrainType::Start, middle = Static::TerrainType::Middle;
    for (int t = 0; t < static_cast<int>(Static::Theme::Count); ++t) {
        const auto theme = static_cast<Static::Theme>(t);
        // Sandbox has a smaller set, registered after the loop: one start shape and the middle
        // widths, without flat or tunnel pieces.
        if (theme == Static::Theme::Sandbox) continue;
        // Covers the start shapes 0 to 5; a new numbered case in StartOutline needs this bound
        // raised to be registered.
        for (int index = 0; index < 6; ++index)
            Register(LayoutManager::LayoutPathForTheme(theme, start, index), theme, Role::Left, StartOutline(index));
        Register(LayoutManager::LayoutPathForTheme(theme, start, LayoutManager::kFlatIndex), theme, Role::Left,
                 StartOutline(LayoutManager::kFlatIndex));
        Register(LayoutManager::LayoutPathForTheme(theme, start, LayoutManager::kTunnelIndex), theme, Role::Left,
                 StartOutline(LayoutManager::kTunnelIndex), true);
        // The tunnel's middle piece has the fixed width 4 and is filed by index, unlike the plain
        // middle pieces, which are filed by width.
        Register(LayoutManager::LayoutPathForTheme(theme, middle, LayoutManager::kTunnelIndex), theme, Role::Middle,
                 MiddleOutline(4.0f), true);
        // Steps through even widths from 2 up to and including kMaxMiddleWidth if that is even;
        // odd widths get no template from this loop.
        for (int width = 2; width <= kMaxMiddleWidth; width += 2)
            Register(LayoutManager::LayoutPathForThemeAndWidth(theme, middle, static_cast<float>(width)), theme,
                     Role::Middle, MiddleOutline(static_cast<float>(width)));
    }
    const Static::Theme sandbox = Static::Theme::Sandbox;
    Register(LayoutManager::LayoutPathForTheme(sandbox, start, 0), sandbox, Role::Left, StartOutline(0));
    for (int width = 2; width <= kMaxMiddleWidth; width += 2)
        Register(LayoutManager::LayoutPathForThemeAndWidth(sandbox, middle, static_cast<float>(width)), sandbox,
                 Role::Middle, MiddleOutline(static_cast<float>(width)));
    // Registered directly because its builder takes no theme or outline, so it needs the presence
    // check that Register makes for the others.
    if (!TemplateRegistry::Has("ghostTerrain")) TemplateRegistry::Register("ghostTerrain", BuildGhostTerrain);
}

}  // namespace vz::game
