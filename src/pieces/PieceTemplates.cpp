#include "pieces/PieceTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/AnchorEditorHoverEffect.h"
#include "pieces/AnchorPathHighliter.h"
#include "pieces/RoadAndChooserTemplates.h"
#include "pieces/RopeAndDebrisTemplates.h"
#include "pieces/SegmentBehaviourScript.h"
#include "pieces/SegmentStrongerBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

constexpr std::string_view kSegment = "segment";
constexpr std::string_view kSegmentStrong = "segmentStrong";

// Indexed by BrushType 0 to 9; the empty names are brushes that place nothing.
constexpr std::array<std::string_view, 10> kTemplateByBrush{
    "road", kSegment, kSegmentStrong, "", "piston", "", "rope", "suspension", "suspensionSegment", "cableStrong"};

constexpr Color kWood{0.86f, 0.52f, 0.04f, 1.0f};
constexpr Color kSteel{0.55f, 0.57f, 0.62f, 1.0f};
constexpr Color kFixedAnchor{0.35f, 0.35f, 0.38f, 1.0f};
constexpr float kWoodThickness = 0.12f;
constexpr float kSteelThickness = 0.16f;

// A white square of one world unit; scaled and tinted into every marker and highlight.
std::shared_ptr<Sprite> UnitSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto texture = Texture2D::whiteTexture();
        return Sprite::Create(texture, {}, {0.5f, 0.5f}, static_cast<float>(texture->width()));
    }();
    return sprite;
}

// One unit along x, centred on the origin: the pieces stretch it to their length.
std::shared_ptr<Mesh> UnitBar(float thickness) {
    auto mesh = std::make_shared<Mesh>();
    float h = thickness / 2.0f;
    mesh->SetVertices({{-0.5f, -h, 0.0f}, {0.5f, -h, 0.0f}, {0.5f, h, 0.0f}, {-0.5f, h, 0.0f}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Material> BridgeMaterial(Color c) {
    auto material = std::make_shared<Material>("Game/Bridge");
    material->SetColor(c);
    return material;
}

GameObject* SpriteChild(Transform* parent, std::string name, Vector3 scale, Color color, bool active) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite(UnitSprite());
    sprite->SetColor(color);
    go->transform()->SetLocalScale(scale);
    go->SetActive(active);
    return go;
}

void PutOnLayer(GameObject* go, std::string_view layerName) {
    int layer = LayerMask::NameToLayer(layerName);
    if (layer >= 0) go->SetLayerRecursively(layer);
}

GameObject* MakeAnchor(Transform* parent) {
    GameObject* root = GameObject::Create("Anchor", parent);
    root->SetTag("Anchor");
    auto* anchor = root->AddComponent<AnchorBehaviourScript>();
    Transform* t = root->transform();
    const Vector3 marker{0.24f, 0.24f, 1.0f};
    const Vector3 half{0.24f, 0.12f, 1.0f};
    anchor->editorObject = SpriteChild(t, "editorObject", marker, Color::white(), true);
    anchor->hingeObject = SpriteChild(t, "hingeObject", {0.08f, 0.08f, 1.0f}, Color::black(), false);
    anchor->editorHighlight = SpriteChild(t, "editorHighlight", {0.4f, 0.4f, 1.0f}, Color::white(), false);
    anchor->editorSplit = SpriteChild(t, "editorSplit", {0.3f, 0.3f, 1.0f}, Color::green(), false);
    anchor->ghostDot = SpriteChild(t, "ghostDot", {0.06f, 0.06f, 1.0f}, Color::white(), false);

    GameObject* outlines = GameObject::Create("outlines", t);
    anchor->outlines = outlines;
    Transform* o = outlines->transform();
    anchor->outlineNormalTop = SpriteChild(o, "outlineNormalTop", {0.28f, 0.14f, 1.0f}, Color::white(), true);
    anchor->outlineNormalBottom = SpriteChild(o, "outlineNormalBottom", {0.28f, 0.14f, 1.0f}, Color::white(), true);
    anchor->outlineStaticTop = SpriteChild(o, "outlineStaticTop", {0.28f, 0.14f, 1.0f}, Color::white(), false);
    anchor->outlineStaticBottom = SpriteChild(o, "outlineStaticBottom", {0.28f, 0.14f, 1.0f}, Color::white(), false);
    anchor->fillNormalTop = SpriteChild(t, "fillNormalTop", half, Color::white(), true);
    anchor->fillNormalBottom = SpriteChild(t, "fillNormalBottom", half, Color::white(), true);
    anchor->fillStaticTop = SpriteChild(t, "fillStaticTop", half, kFixedAnchor, false);
    anchor->fillStaticBottom = SpriteChild(t, "fillStaticBottom", half, kFixedAnchor, false);
    anchor->numLeft = SpriteChild(t, "numLeft", {0.1f, 0.1f, 1.0f}, Color::white(), false);
    anchor->numRight = SpriteChild(t, "numRight", {0.1f, 0.1f, 1.0f}, Color::white(), false);
    anchor->highlightObject = SpriteChild(t, "highlight", {0.36f, 0.36f, 1.0f}, Color::white(), false);

    GameObject* hover = GameObject::Create("hover", t);
    hover->AddComponent<AnchorEditorHoverEffect>()->hoverEffect =
        SpriteChild(hover->transform(), "hoverEffect", {0.32f, 0.32f, 1.0f}, Color{1, 1, 1, 0.5f}, false);
    // The highlighter moves its own object to its layer; the anchor itself must stay on "Anchors".
    GameObject::Create("pathHighlighter", t)->AddComponent<AnchorPathHighliter>();
    PutOnLayer(root, "Anchors");
    return root;
}

template <typename Piece>
GameObject* MakeDistancePiece(Transform* parent, std::string name, Color color, float thickness) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    auto* piece = root->AddComponent<Piece>();
    GameObject* mesh = GameObject::Create("mesh", root->transform());
    static const std::shared_ptr<Mesh> bar = UnitBar(thickness);
    static const std::shared_ptr<Material> material = BridgeMaterial(color);
    mesh->AddComponent<MeshFilter>()->SetSharedMesh(bar);
    mesh->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    piece->meshObject = mesh;
    piece->stressMeshObject = mesh;
    piece->highlightObject = SpriteChild(root->transform(), "highlight", {1.0f, thickness * 2.0f, 1.0f}, Color::white(), false);
    return root;
}

struct Entry {
    std::string_view name;
    TemplateRegistry::Factory factory;
};

std::array<Entry, 3> Entries() {
    return {{
        {PieceTemplates::kAnchor, MakeAnchor},
        {kSegment,
         [](Transform* p) { return MakeDistancePiece<SegmentBehaviourScript>(p, "Segment", kWood, kWoodThickness); }},
        {kSegmentStrong,
         [](Transform* p) {
             return MakeDistancePiece<SegmentStrongerBehaviourScript>(p, "SegmentStrong", kSteel, kSteelThickness);
         }},
    }};
}

}  // namespace

void PieceTemplates::EnsureRegistered() {
    for (auto& e : Entries())
        if (!TemplateRegistry::Has(e.name)) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
    RoadAndChooserTemplates::EnsureRegistered();
    RopeAndDebrisTemplates::EnsureRegistered();
}

void PieceTemplates::RegisterAll() {
    for (auto& e : Entries()) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
    RoadAndChooserTemplates::RegisterAll();
    RopeAndDebrisTemplates::RegisterAll();
}

std::string_view PieceTemplates::TemplateNameForBrush(WorldBehaviourScript::BrushType brush) {
    auto i = static_cast<int32_t>(brush);
    return i >= 0 && static_cast<size_t>(i) < kTemplateByBrush.size() ? kTemplateByBrush[static_cast<size_t>(i)]
                                                                       : std::string_view{};
}

std::string_view PieceTemplates::BrokenTemplateNameForType(BaseGamePiece::ObjectType type) {
    switch (type) {
        case Type::Road: return "roadBroken";
        case Type::SegmentStrong: return "segmentStrongBroken";
        case Type::Piston: return "pistonBroken";
        case Type::Rope:
        case Type::SuspensionSegment: return "ropeBroken";
        case Type::CableStrong: return "cableStrongBroken";
        default: return "segmentBroken";
    }
}

PhysicsMaterial2D PieceTemplates::AnchorBouncyMaterial() { return PhysicsMaterial2D{0.4f, 0.2f}; }

}  // namespace vz::game
