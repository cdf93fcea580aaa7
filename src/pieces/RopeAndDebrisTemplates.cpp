/*
 * Builds in code the rope and cable pieces, the simulated ropes with their sticks, and the broken
 * halves, and registers a factory for each with TemplateRegistry. A Look carries colour and
 * thickness into a few shared builders, so kinds that differ only in looks or script share one
 * function. The lambdas in Entries bind each template name to a builder and its arguments, and
 * both public calls walk that table.
 */
#include "pieces/RopeAndDebrisTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/PieceLooks.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/CableStrongBehaviourScript.h"
#include "pieces/RopeBehaviourScript.h"
#include "pieces/VRope.h"

namespace vz::game {
namespace {

using T = RopeAndDebrisTemplates;

// thickness is more than the bar's height: the highlight and the debris collider are sized from it
// too.
struct Look {
    Color color;
    float thickness;
};

// Shared by the rope piece, its stick and its debris, so a change here shows in all three;
// kCableLook does the same for the cable.
constexpr Look kRopeLook{{0.62f, 0.49f, 0.31f, 1.0f}, 0.06f};
constexpr Look kCableLook{{0.22f, 0.23f, 0.26f, 1.0f}, 0.07f};
constexpr Look kWoodDebris{{0.86f, 0.52f, 0.04f, 1.0f}, 0.12f};
constexpr Look kSteelDebris{{0.55f, 0.57f, 0.62f, 1.0f}, 0.16f};

// One unit along x, centred on the origin: whoever owns it stretches it to a length.

GameObject* Bar(std::string name, Transform* parent, Look look) {
    return PieceLooks::MeshChild(parent, std::move(name), PieceLooks::UnitBar(look.thickness), look.color);
}

GameObject* Highlight(Transform* parent, float thickness) {
    return PieceLooks::SpriteChild(parent, "highlight", {}, {1.0f, thickness * 3.0f, 1.0f}, Color::white(), false);
}

// Piece must be a component with meshObject, stressMeshObject and highlightObject. The first two
// get the same bar, so whatever is done to one shows on the other.
template <typename Piece>
GameObject* MakeRopePiece(Transform* parent, std::string name, Look look) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    auto* piece = root->AddComponent<Piece>();
    GameObject* mesh = Bar("mesh", root->transform(), look);
    piece->meshObject = mesh;
    piece->stressMeshObject = mesh;
    piece->highlightObject = Highlight(root->transform(), look.thickness);
    return root;
}

GameObject* MakeVerletRope(Transform* parent, std::string_view stickTemplate) {
    GameObject* root = GameObject::Create("VerletRope", parent);
    // Only the stick's template name is stored, not an object, so a stick must be registered under
    // that name by the time it is looked up.
    root->AddComponent<VRope>()->segmentPrefab = std::string(stickTemplate);
    return root;
}

GameObject* MakeDebris(Transform* parent, Look look) {
    GameObject* root = GameObject::Create("BrokenPiece", parent);
    root->AddComponent<BrokenPieceScript>();
    Bar("mesh", root->transform(), look);
    // A trigger: it gives the half a rod's inertia, so its swing settles, and lets trigger areas
    // notice it, without pushing the bridge or the vehicles.
    auto* shape = root->AddComponent<BoxCollider2D>();
    // One unit long like the bar, so scaling the root to a length stretches both; wood debris gets
    // a box of 1 x 0.12.
    shape->SetSize({1.0f, look.thickness});
    shape->SetIsTrigger(true);
    return root;
}

struct Entry {
    std::string_view name;
    TemplateRegistry::Factory factory;
};

// The size must match the number of rows: an extra row would not compile, but a missing one would
// leave an entry with an empty name and factory that still gets registered. Each call builds a new
// array, so callers may move the factories out.
std::array<Entry, 10> Entries() {
    return {{
        {T::kRope, [](Transform* p) { return MakeRopePiece<RopeBehaviourScript>(p, "Rope", kRopeLook); }},
        {T::kCableStrong,
         [](Transform* p) { return MakeRopePiece<CableStrongBehaviourScript>(p, "CableStrong", kCableLook); }},
        {T::kVerletRope, [](Transform* p) { return MakeVerletRope(p, T::kRopeStick); }},
        {T::kVerletCable, [](Transform* p) { return MakeVerletRope(p, T::kCableStick); }},
        {T::kRopeStick, [](Transform* p) { return Bar("RopeStick", p, kRopeLook); }},
        {T::kCableStick, [](Transform* p) { return Bar("CableStick", p, kCableLook); }},
        {T::kSegmentBroken, [](Transform* p) { return MakeDebris(p, kWoodDebris); }},
        {T::kSegmentStrongBroken, [](Transform* p) { return MakeDebris(p, kSteelDebris); }},
        {T::kRopeBroken, [](Transform* p) { return MakeDebris(p, kRopeLook); }},
        {T::kCableStrongBroken, [](Transform* p) { return MakeDebris(p, kCableLook); }},
    }};
}

}  // namespace

// Names are tested one by one, so templates registered earlier stay while the absent ones are
// filled in, and a repeated call replaces nothing.
void RopeAndDebrisTemplates::EnsureRegistered() {
    for (auto& e : Entries())
        if (!TemplateRegistry::Has(e.name)) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
}

void RopeAndDebrisTemplates::RegisterAll() {
    for (auto& e : Entries()) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
}

}  // namespace vz::game
