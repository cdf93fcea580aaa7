// The anchor, piece, debris and accessory templates. The pieces' own templates (with their piece
// components) are registered first and win; these plain ones stand in for every piece not built
// yet. A piece keeps the structure the piece classes expect: a "mesh" child one unit long along x
// (the piece stretches it to its length) and a hidden "highlight" sprite.

#include <map>
#include <memory>
#include <string>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "core/PrefabFactories.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "pieces/PieceTemplates.h"

namespace vz::game {
namespace {

// Supplies builder functions for the plain templates and files them by name in RegisterPieces. A
// builder makes a root GameObject under the given parent. Most then hang flat-coloured mesh
// children on it, with materials read from PrefabAssets::Shared() at the moment the builder runs.
// The bridge pieces are driven by constant look records, and one mesh per look and state is kept
// in a cache shared by their instances. The other builders carry their sizes and colours in their
// own bodies. Child names such as "mesh", "highlight", "bad" and "merge" are the handles by which
// a part can be found later.
constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) { return FlatShapes::Hex(rgb, alpha); }

// The name does three jobs: it is the registered template name, the name of the root object and
// the key of the mesh cache. It must therefore be unique, because a second look with the same name
// would be given the first one's mesh.
struct PieceLook {
    std::string_view name;
    Color32 color;
    // Full height along y. Bar halves it to each side of the x axis, and the highlight is made
    // twice as tall.
    float thickness;
    // Along z: a road is a deck as wide as the vehicles on it, the rest are beams.
    float depth;
};

// The looks need static lifetime: the lambdas in RegisterPieces keep pointers to them and may run
// long after registration.
constexpr PieceLook kRoad{"road", Hex(0x4a4a50), 0.22f, 0.9f};
constexpr PieceLook kSegment{"segment", Hex(0xdb850b), 0.12f, 0.15f};
constexpr PieceLook kSegmentStrong{"segmentStrong", Hex(0x8c9099), 0.16f, 0.15f};
constexpr PieceLook kPiston{"piston", Hex(0x2b5fa8), 0.16f, 0.18f};
constexpr PieceLook kRope{"rope", Hex(0xa0784a), 0.05f, 0.05f};
constexpr PieceLook kCableStrong{"cableStrong", Hex(0x30343a), 0.06f, 0.06f};
constexpr PieceLook kSuspension{"suspension", Hex(0x6b7078), 0.1f, 0.1f};
constexpr PieceLook kSuspensionSegment{"suspensionSegment", Hex(0x9aa0a8), 0.05f, 0.05f};
constexpr PieceLook kStaticRoad{"staticRoad", Hex(0x5a5a60), 0.22f, 0.9f};

// Scales each colour channel to six tenths and leaves alpha alone. The product is computed as int,
// so it can't wrap: 255 gives 1530 / 10 = 153, and the road's 0x4a (74) gives 444 / 10 = 44.
Color32 Darker(Color32 c) {
    auto d = [](uint8_t v) { return static_cast<uint8_t>(v * 6 / 10); };
    return {d(c.r), d(c.g), d(c.b), c.a};
}

// One unit along x, centred on the origin and in depth.
std::shared_ptr<Mesh> Bar(float thickness, float depth, Color32 color) {
    // For the road, thickness 0.22 gives y from -0.11 to 0.11, and depth 0.9 is offset by -0.45 so
    // that it lies evenly about z = 0.
    const float h = thickness * 0.5f;
    Mesh bar = FlatShapes::Solid(FlatShapes::Rectangle(-0.5f, -h, 0.5f, h), color, depth, -depth * 0.5f);
    bar.SetName("Bar");
    return std::make_shared<Mesh>(bar);
}

// Makes a new mesh on each call, unlike PieceMesh, so its users don't share vertices between
// instances.
std::shared_ptr<Mesh> FlatDisc(float radius, Color32 color) {
    Mesh disc = FlatShapes::Solid(FlatShapes::Circle({}, radius, 24), color, 0.0f);
    return std::make_shared<Mesh>(disc);
}

// Adds the sprite child that marks a selected or hovered object. It starts inactive, so code that
// wants it seen has to activate it.
GameObject* Highlight(Transform* parent, Vector3 scale) {
    GameObject* go = GameObject::Create("highlight", parent);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite(PrefabAssets::Shared().unitSprite);
    go->transform()->SetLocalScale(scale);
    go->SetActive(false);
    return go;
}

// A negative index means the layer name is unknown, and the object then keeps the layer it has.
// Call this after the children are added, since the recursive set can only reach those that
// already exist.
void PutOnLayer(GameObject* go, std::string_view layerName) {
    int layer = LayerMask::NameToLayer(layerName);
    if (layer >= 0) go->SetLayerRecursively(layer);
}

// Shared by every instance of a template, as an imported mesh would be; a piece that edits its mesh
// takes its own copy through MeshFilter::mesh().
std::shared_ptr<Mesh> PieceMesh(const PieceLook& look, bool broken) {
    // The map lives for the rest of the program and holds a reference to each mesh, so a mesh
    // outlasts its pieces. It has no lock, so builds must not run on several threads at once.
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    // The key separates the two states: "road" and "roadBroken" are different entries with
    // different colours.
    std::string key = std::string(look.name) + (broken ? "Broken" : "");
    auto it = meshes.find(key);
    if (it == meshes.end())
        it = meshes.emplace(key, Bar(look.thickness, look.depth, broken ? Darker(look.color) : look.color)).first;
    return it->second;
}

// The root is named after the look in both states, so a broken road is also called "road". Only
// the intact piece gets a "highlight" child; a lookup on a broken one finds none here.
GameObject* BuildPiece(Transform* parent, const PieceLook& look, bool broken) {
    GameObject* root = GameObject::Create(std::string(look.name), parent);
    FlatShapes::MeshChild(root->transform(), "mesh", PieceMesh(look, broken),
                          PrefabAssets::Shared().defaultColorMaterialBridge);
    // Scale 1 in x matches the unit-long mesh, and doubling the thickness leaves a margin above
    // and below: for the road 0.44 against 0.22.
    if (!broken) Highlight(root->transform(), {1.0f, look.thickness * 2.0f, 1.0f});
    return root;
}

// The plain anchor the pieces' own template replaces: a dark ring round a white disc.
GameObject* BuildAnchor(Transform* parent, Color32 fill) {
    GameObject* root = GameObject::Create("Anchor", parent);
    root->SetTag("Anchor");
    // The ring is really a full dark disc of radius 0.14 with a disc of radius 0.1 before it,
    // which leaves a rim 0.04 wide. The small step in z from -0.05 to -0.055 keeps the two faces
    // from coinciding and flickering.
    const Mesh parts[] = {FlatShapes::Solid(FlatShapes::Circle({}, 0.14f, 24), Hex(0x3a3d44), 0.1f, -0.05f),
                          FlatShapes::Solid(FlatShapes::Circle({}, 0.1f, 24), fill, 0.0f, -0.055f)};
    FlatShapes::MeshChild(root->transform(), "mesh", FlatShapes::Combine(parts, "Anchor"),
                          PrefabAssets::Shared().defaultColorMaterial);
    Highlight(root->transform(), {0.36f, 0.36f, 1.0f});
    // Comes last so that the mesh and the highlight move to the layer together with the root.
    PutOnLayer(root, "Anchors");
    return root;
}

// A strip one unit long and 0.04 high, centred on the origin, so a scale in x sets its length
// evenly to both sides. Its alpha of 150 is why it takes the transparent material.
GameObject* BuildCreatorAnchorPathMesh(Transform* parent) {
    GameObject* root = GameObject::Create("CreatorAnchorPath", parent);
    Mesh path = FlatShapes::Solid(FlatShapes::Rectangle(-0.5f, -0.02f, 0.5f, 0.02f), Hex(0xffffff, 150), 0.0f);
    FlatShapes::MeshChild(root->transform(), "mesh", std::make_shared<Mesh>(path),
                          PrefabAssets::Shared().defaultTransparentMaterial);
    return root;
}

GameObject* BuildSplitJointChooser(Transform* parent) {
    GameObject* root = GameObject::Create("SplitJointChooser", parent);
    FlatShapes::MeshChild(root->transform(), "mesh", FlatDisc(0.1f, Hex(0xffd400, 230)),
                          PrefabAssets::Shared().defaultTransparentMaterial);
    return root;
}

// Empty roots: the rope visual creates its own stick meshes between the piece's anchors.
GameObject* BuildVerletRope(Transform* parent) { return GameObject::Create("VerletRope", parent); }
GameObject* BuildVerletCable(Transform* parent) { return GameObject::Create("VerletCable", parent); }

// The ghost disc has the same 0.14 radius as a real anchor, at about half opacity.
GameObject* BuildClipboardAnchor(Transform* parent) {
    GameObject* root = GameObject::Create("ClipboardAnchor", parent);
    FlatShapes::MeshChild(root->transform(), "mesh", FlatDisc(0.14f, Hex(0xffffff, 128)),
                          PrefabAssets::Shared().defaultTransparentMaterial);
    // The paste markers, hidden until the ghost is checked: a red cross where nothing can go, a
    // green ring where the ghost joins an existing anchor.
    const Mesh cross[] = {FlatShapes::Solid(FlatShapes::Strip({-0.16f, -0.16f}, {0.16f, 0.16f}, 0.06f), Hex(0xff2020, 230), 0.0f, -0.01f),
                          FlatShapes::Solid(FlatShapes::Strip({-0.16f, 0.16f}, {0.16f, -0.16f}, 0.06f), Hex(0xff2020, 230), 0.0f, -0.01f)};
    FlatShapes::MeshChild(root->transform(), "bad", FlatShapes::Combine(cross, "Cross"),
                          PrefabAssets::Shared().defaultTransparentMaterial)
        ->SetActive(false);
    // The inner radius of 0.17 leaves a gap of 0.03 round the 0.14 disc, so the ring stays
    // distinct from it. Like the cross, it sits at z = -0.01, off the disc's plane.
    FlatShapes::MeshChild(root->transform(), "merge",
                          std::make_shared<Mesh>(FlatShapes::Ring({}, 0.24f, 0.17f, 24, Hex(0x30e040, 230), 0.0f, -0.01f)),
                          PrefabAssets::Shared().defaultTransparentMaterial)
        ->SetActive(false);
    return root;
}

// Same unit length along x as the pieces' meshes, so it can be stretched in the same way.
GameObject* BuildClipboardStrut(Transform* parent) {
    GameObject* root = GameObject::Create("ClipboardStrut", parent);
    Mesh strut = FlatShapes::Solid(FlatShapes::Rectangle(-0.5f, -0.04f, 0.5f, 0.04f), Hex(0xffffff, 128), 0.0f);
    FlatShapes::MeshChild(root->transform(), "mesh", std::make_shared<Mesh>(strut),
                          PrefabAssets::Shared().defaultTransparentMaterial);
    return root;
}

GameObject* BuildPreviewLine(Transform* parent) {
    GameObject* root = GameObject::Create("PreviewLine", parent);
    auto* line = root->AddComponent<LineRenderer>();
    line->SetSharedMaterial(PrefabAssets::Shared().dashedLineMaterial);
    line->SetTexture(PrefabAssets::Shared().lineTextureDashed);
    line->SetTextureScale(2.0f);
    line->SetWidth(4.0f);
    // Starting points only, running from x = 0 to 1 rather than centred as the bar meshes are.
    line->SetPoints({{0, 0, 0}, {1, 0, 0}});
    return root;
}

GameObject* BuildGridSnappingCursor(Transform* parent) {
    GameObject* root = GameObject::Create("GridSnappingCursor", parent);
    const Color32 white = Hex(0xffffff, 200);
    const Mesh parts[] = {FlatShapes::Solid(FlatShapes::Rectangle(-0.1f, -0.015f, 0.1f, 0.015f), white, 0.0f),
                          FlatShapes::Solid(FlatShapes::Rectangle(-0.015f, -0.1f, 0.015f, 0.1f), white, 0.0f)};
    FlatShapes::MeshChild(root->transform(), "mesh", FlatShapes::Combine(parts, "Cross"),
                          PrefabAssets::Shared().defaultTransparentMaterial);
    return root;
}

// A short burst of splinters where a joint gives way.
GameObject* BuildBrokenSegmentParticleFX(Transform* parent) {
    GameObject* root = GameObject::Create("BrokenSegmentFX", parent);
    auto* ps = root->AddComponent<ParticleSystem>();
    // Without looping, emission stops after 0.2 seconds: at 60 per second that is about 12
    // splinters, the last of them gone roughly 0.8 seconds after the start.
    ps->loop = false;
    ps->duration = 0.2f;
    ps->emissionRate = 60.0f;
    ps->startLifetime = 0.6f;
    ps->startSpeed = 1.5f;
    ps->startSize = 0.06f;
    ps->startColor = Color(0.54f, 0.48f, 0.4f, 1.0f);
    ps->gravityModifier = 0.5f;
    ps->shape = ParticleShape::Sphere;
    ps->shapeRadius = 0.05f;
    return root;
}

}  // namespace

void PrefabFactories::RegisterPieces() {
    // Has to stay ahead of the RegisterDefault calls, since the order decides which template holds
    // a name.
    PieceTemplates::EnsureRegistered();

    // The two anchors differ only in fill colour; both roots are named and tagged "Anchor", so
    // neither tells them apart.
    RegisterDefault("anchor", [](Transform* p) { return BuildAnchor(p, Hex(0xf4f4f0)); });
    RegisterDefault("creatorAnchor", [](Transform* p) { return BuildAnchor(p, Hex(0xf29a2e)); });
    RegisterDefault("creatorAnchorPathMesh", BuildCreatorAnchorPathMesh);

    // The lambda copies the pointer, not a reference to the loop variable, which would dangle once
    // the loop ends.
    for (const PieceLook* look : {&kRoad, &kSegment, &kSegmentStrong, &kPiston, &kRope, &kCableStrong, &kSuspension,
                                  &kSuspensionSegment, &kStaticRoad})
        RegisterDefault(look->name, [look](Transform* p) { return BuildPiece(p, *look, false); });
    // Only these six looks have a broken form; both suspension looks and the static road are left
    // out. A new breakable look has to be added to both lists.
    for (const PieceLook* look : {&kRoad, &kSegment, &kSegmentStrong, &kPiston, &kRope, &kCableStrong})
        RegisterDefault(std::string(look->name) + "Broken", [look](Transform* p) { return BuildPiece(p, *look, true); });

    RegisterDefault("splitJointChooser", BuildSplitJointChooser);
    RegisterDefault("verletRopePrefab", BuildVerletRope);
    RegisterDefault("verletCablePrefab", BuildVerletCable);
    RegisterDefault("clipboardAnchor", BuildClipboardAnchor);
    RegisterDefault("clipboardStrut", BuildClipboardStrut);
    RegisterDefault("previewLine", BuildPreviewLine);
    RegisterDefault("gridSnappingCursor", BuildGridSnappingCursor);
    RegisterDefault("brokenSegmentParticleFX", BuildBrokenSegmentParticleFX);
}

}  // namespace vz::game
