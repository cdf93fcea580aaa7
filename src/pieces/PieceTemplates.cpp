/*
 * Builds the anchor and the two straight segment pieces as object trees and registers their
 * factories by name. The two registration methods cover this list first and then pass the same
 * request on to the road, rope and piston template classes, so one call here reaches them all. The
 * lookup methods translate a brush or a piece type into the template name under which a new piece
 * or its debris is to be instantiated.
 */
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
#include "pieces/PieceLooks.h"
#include "pieces/PistonAndSuspensionTemplates.h"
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

// Used by both the brush table and the registration list, so that the name a brush gives is the
// name that was registered.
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

// Creates the component first, then hands it each marker child as it is made. The last argument of
// SpriteChild is the starting visibility: the normal look begins shown, while the static look,
// split mark, numbers and highlights begin hidden.
GameObject* MakeAnchor(Transform* parent) {
    GameObject* root = GameObject::Create("Anchor", parent);
    root->SetTag("Anchor");
    auto* anchor = root->AddComponent<AnchorBehaviourScript>();
    Transform* t = root->transform();
    const Vector3 marker{0.24f, 0.24f, 1.0f};
    // Half the marker's height, for the separate top and bottom fills: 0.12 of 0.24.
    const Vector3 half{0.24f, 0.12f, 1.0f};
    anchor->editorObject = PieceLooks::SpriteChild(t, "editorObject", {}, marker, Color::white(), true);
    anchor->hingeObject = PieceLooks::SpriteChild(t, "hingeObject", {}, {0.08f, 0.08f, 1.0f}, Color::black(), false);
    anchor->editorHighlight = PieceLooks::SpriteChild(t, "editorHighlight", {}, {0.4f, 0.4f, 1.0f}, Color::white(), false);
    anchor->editorSplit = PieceLooks::SpriteChild(t, "editorSplit", {}, {0.3f, 0.3f, 1.0f}, Color::green(), false);
    anchor->ghostDot = PieceLooks::SpriteChild(t, "ghostDot", {}, {0.06f, 0.06f, 1.0f}, Color::white(), false);

    // The outlines share one parent, so they can be switched together as well as singly.
    GameObject* outlines = GameObject::Create("outlines", t);
    anchor->outlines = outlines;
    Transform* o = outlines->transform();
    // Each outline is slightly larger than its 0.24 by 0.12 fill, so a rim of 0.02 at the sides
    // and 0.01 above and below can show around it.
    anchor->outlineNormalTop = PieceLooks::SpriteChild(o, "outlineNormalTop", {}, {0.28f, 0.14f, 1.0f}, Color::white(), true);
    anchor->outlineNormalBottom = PieceLooks::SpriteChild(o, "outlineNormalBottom", {}, {0.28f, 0.14f, 1.0f}, Color::white(), true);
    anchor->outlineStaticTop = PieceLooks::SpriteChild(o, "outlineStaticTop", {}, {0.28f, 0.14f, 1.0f}, Color::white(), false);
    anchor->outlineStaticBottom = PieceLooks::SpriteChild(o, "outlineStaticBottom", {}, {0.28f, 0.14f, 1.0f}, Color::white(), false);
    anchor->fillNormalTop = PieceLooks::SpriteChild(t, "fillNormalTop", {}, half, Color::white(), true);
    anchor->fillNormalBottom = PieceLooks::SpriteChild(t, "fillNormalBottom", {}, half, Color::white(), true);
    anchor->fillStaticTop = PieceLooks::SpriteChild(t, "fillStaticTop", {}, half, kFixedAnchor, false);
    anchor->fillStaticBottom = PieceLooks::SpriteChild(t, "fillStaticBottom", {}, half, kFixedAnchor, false);
    anchor->numLeft = PieceLooks::SpriteChild(t, "numLeft", {}, {0.1f, 0.1f, 1.0f}, Color::white(), false);
    anchor->numRight = PieceLooks::SpriteChild(t, "numRight", {}, {0.1f, 0.1f, 1.0f}, Color::white(), false);
    anchor->highlightObject = PieceLooks::SpriteChild(t, "highlight", {}, {0.36f, 0.36f, 1.0f}, Color::white(), false);

    // The effect is a child of the object carrying the component, so hiding the effect leaves the
    // component's own object active.
    GameObject* hover = GameObject::Create("hover", t);
    hover->AddComponent<AnchorEditorHoverEffect>()->hoverEffect =
        PieceLooks::SpriteChild(hover->transform(), "hoverEffect", {}, {0.32f, 0.32f, 1.0f}, Color{1, 1, 1, 0.5f}, false);
    // The highlighter moves its own object to its layer; the anchor itself must stay on "Anchors".
    GameObject::Create("pathHighlighter", t)->AddComponent<AnchorPathHighliter>();
    // Comes after the children are made, because the recursive call can only reach those that
    // already exist. A child added below this line would need its layer set separately.
    PieceLooks::PutOnLayer(root, "Anchors", true);
    return root;
}

// Makes a piece drawn as one bar of unit length. Piece must be a component with the three object
// fields set here; both segment kinds differ only in that type, their name, colour and thickness.
template <typename Piece>
GameObject* MakeDistancePiece(Transform* parent, std::string name, Color color, float thickness) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    auto* piece = root->AddComponent<Piece>();
    GameObject* mesh = PieceLooks::MeshChild(root->transform(), "mesh", PieceLooks::UnitBar(thickness), color);
    piece->meshObject = mesh;
    // The stress display uses the same object as the normal drawing, so a change to one is a
    // change to the other.
    piece->stressMeshObject = mesh;
    // One unit long like the bar but twice as thick, so it stands out along both edges: the 0.12
    // wooden bar gets a highlight 0.24 high.
    piece->highlightObject = PieceLooks::SpriteChild(root->transform(), "highlight", {}, {1.0f, thickness * 2.0f, 1.0f}, Color::white(), false);
    return root;
}

struct Entry {
    std::string_view name;
    TemplateRegistry::Factory factory;
};

// Returns a fresh array on every call, which is why the registration methods may move the
// factories out of it.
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

// Names already taken keep their factory, so a template registered earlier under the same name
// stays in force, and calling this again changes nothing for the templates listed here.
void PieceTemplates::EnsureRegistered() {
    for (auto& e : Entries())
        if (!TemplateRegistry::Has(e.name)) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
    RoadAndChooserTemplates::EnsureRegistered();
    RopeAndDebrisTemplates::EnsureRegistered();
    PistonAndSuspensionTemplates::EnsureRegistered();
}

// Skips the Has test, so factories registered earlier under these names are replaced; call it
// before registering any template that is meant to override one of these.
void PieceTemplates::RegisterAll() {
    for (auto& e : Entries()) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
    RoadAndChooserTemplates::RegisterAll();
    RopeAndDebrisTemplates::RegisterAll();
    PistonAndSuspensionTemplates::RegisterAll();
}

std::string_view PieceTemplates::TemplateNameForBrush(WorldBehaviourScript::BrushType brush) {
    auto i = static_cast<int32_t>(brush);
    // The sign is tested before the cast to size_t, which would turn a negative value into a huge
    // index. Brush 4 gives "piston"; brush 3, inside the table, and brush 10, beyond it, both give
    // an empty name.
    return i >= 0 && static_cast<size_t>(i) < kTemplateByBrush.size() ? kTemplateByBrush[static_cast<size_t>(i)]
                                                                       : std::string_view{};
}

std::string_view PieceTemplates::BrokenTemplateNameForType(BaseGamePiece::ObjectType type) {
    switch (type) {
        case Type::Road: return "roadBroken";
        case Type::SegmentStrong: return "segmentStrongBroken";
        case Type::Piston: return "pistonBroken";
        case Type::Rope:
        // Ropes and suspension segments share one debris template.
        case Type::SuspensionSegment: return "ropeBroken";
        case Type::CableStrong: return "cableStrongBroken";
        // Also the fallback for types without debris of their own, so the result is never empty.
        default: return "segmentBroken";
    }
}

PhysicsMaterial2D PieceTemplates::AnchorBouncyMaterial() { return PhysicsMaterial2D{0.4f, 0.2f}; }

}  // namespace vz::game
