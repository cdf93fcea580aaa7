/*
 * Builds the piston, its debris, the suspension and the suspension segment as object trees and
 * registers their factories by name. Each factory creates a root with its behaviour component,
 * then adds children and stores them in the component's fields. The piston and the suspension also
 * get a handle with a trigger disc on a layer of its own, linked back to the piece it adjusts.
 * Meshes, sprites and layers come from PieceLooks.
 */
#include "pieces/PistonAndSuspensionTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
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
#include "pieces/BridgeLayers.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "pieces/SuspensionMoveHandleComponent.h"
#include "pieces/SuspensionSegmentBehaviorScript.h"

namespace vz::game {
namespace {

using T = PistonAndSuspensionTemplates;

constexpr Color kHydraulic{0.17f, 0.37f, 0.66f, 1.0f};
constexpr Color kBrokenHydraulic{100.0f / 255.0f, 120.0f / 255.0f, 110.0f / 255.0f, 1.0f};
constexpr Color kHandle{1.0f, 0.8f, 0.1f, 1.0f};
constexpr Color kExtender{0.3f, 0.8f, 1.0f, 0.6f};
constexpr Color kGuide{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kCable{0.6f, 0.63f, 0.66f, 1.0f};
constexpr float kPistonThickness = 0.16f;
constexpr float kSegmentThickness = 0.05f;

// A trigger disc the world controller's pointer query finds; nothing collides with it.
void AddHandleCollider(GameObject* go, std::string_view layer) {
    auto* disc = go->AddComponent<CircleCollider2D>();
    // The knobs are drawn with twice this radius as their size, so the clickable disc and the
    // visible handle match in width.
    disc->SetRadius(T::kHandleRadius);
    disc->SetIsTrigger(true);
    // Not recursive: only the object with the collider changes layer, while its knob and arrows
    // keep theirs.
    PieceLooks::PutOnLayer(go, layer);
}

// The handle is built last because it needs the piston component to point to; the piston in turn
// receives the slider at the end, so each can reach the other.
GameObject* MakePiston(Transform* parent) {
    static const std::shared_ptr<Mesh> bar = PieceLooks::UnitBar(kPistonThickness);
    GameObject* root = GameObject::Create("Piston", parent);
    auto* piston = root->AddComponent<PistonBehaviourScript>();
    Transform* t = root->transform();
    GameObject* mesh = PieceLooks::MeshChild(t, "mesh", bar, kHydraulic);
    piston->meshObject = mesh;
    // One object serves as both the normal and the stress mesh.
    piston->stressMeshObject = mesh;
    piston->highlightObject =
        PieceLooks::SpriteChild(t, "highlight", {}, {1.0f, kPistonThickness * 2.0f, 1.0f}, Color::white(), false);

    // The extender's sprite starts at its object, which sits at the B end, so its x scale is the
    // planned change of length in either direction.
    GameObject* extender = GameObject::Create("extender", t);
    // Centred at 0.5 with a width of 1, the sprite covers 0 to 1 in the extender's space. An x
    // scale of 0.5 on the extender therefore draws it from 0 to 0.5, and -0.5 draws it from 0 to
    // -0.5. Centring the sprite on the origin would make it grow both ways.
    PieceLooks::SpriteChild(extender->transform(), "sprite", {0.5f, 0.0f, 0.0f}, {1.0f, kPistonThickness, 1.0f}, kExtender, true);
    // Zero x scale means no planned change, so nothing is visible at first; y stays 1 to keep the
    // thickness.
    extender->transform()->SetLocalScale(Vector3{0.0f, 1.0f, 1.0f});
    piston->extender = extender;
    // Two units long and centred on the piston, it reaches from -1 to 1, twice the length of the
    // unit bar.
    piston->extenderPreview = PieceLooks::SpriteChild(t, "extenderPreview", {}, {2.0f, 0.04f, 1.0f}, kGuide, false);
    piston->pinionA = PieceLooks::SpriteChild(t, "pinionA", {}, {0.14f, 0.14f, 1.0f}, kHydraulic, false);
    piston->pinionB = PieceLooks::SpriteChild(t, "pinionB", {}, {0.14f, 0.14f, 1.0f}, kHydraulic, false);

    // At rate 1 for the range of 1 a new handle starts with; start-up moves it to this length.
    GameObject* handle = GameObject::Create("pistonSlider", t);
    handle->transform()->SetLocalPosition(Vector3{0.5f, 0.0f, PistonBehaviourScript::kHandleZ});
    // The diameter serves as the knob's size and also as the distance of each arrow from the
    // handle's centre.
    const float d = T::kHandleRadius * 2.0f;
    PieceLooks::SpriteChild(handle->transform(), "knob", {}, {d, d, 1.0f}, kHandle, true);
    auto* slider = handle->AddComponent<PistonSliderComponent>();
    slider->piston = piston;
    // Each arrow is its tip, turned by the sign of its x scale.
    for (auto [arrow, x] : {std::pair{&slider->leftArrowSprite, -d}, std::pair{&slider->rightArrowSprite, d}}) {
        // The sign of x picks the name here, matching the field it is stored in: negative for
        // left, positive for right.
        GameObject* go = GameObject::Create(x < 0.0f ? "leftArrow" : "rightArrow", handle->transform());
        go->transform()->SetLocalPosition(Vector3{x, 0.0f, 0.0f});
        *arrow = go;
    }
    // Runs after the loop above has filled both fields, since the tips are parented to those
    // arrows. A tip centred at 0.06 and 0.12 wide starts exactly at its arrow's origin, so
    // flipping the arrow's x scale turns the tip to the other side without moving its base.
    for (const auto* arrow : {&slider->leftArrowSprite, &slider->rightArrowSprite})
        PieceLooks::SpriteChild((*arrow)->transform(), "tip", {0.06f, 0.0f, 0.0f}, {0.12f, 0.06f, 1.0f}, kHandle, true);
    AddHandleCollider(handle, "PistonSlider");
    piston->pistonSlider = slider;
    return root;
}

// The debris has no handle, highlight or extender, only the greyer bar and the script that marks
// it as broken.
GameObject* MakePistonBroken(Transform* parent) {
    static const std::shared_ptr<Mesh> bar = PieceLooks::UnitBar(kPistonThickness);
    GameObject* root = GameObject::Create("PistonBroken", parent);
    PieceLooks::MeshChild(root->transform(), "mesh", bar, kBrokenHydraulic);
    root->AddComponent<BrokenPieceScript>();
    return root;
}

// The root gets no mesh here; the handle is the only thing this template draws.
GameObject* MakeSuspension(Transform* parent) {
    GameObject* root = GameObject::Create("Suspension", parent);
    auto* arc = root->AddComponent<SuspensionBehaviourScript>();
    GameObject* handle = GameObject::Create("movingHandle", root->transform());
    const float d = T::kHandleRadius * 2.0f;
    PieceLooks::SpriteChild(handle->transform(), "knob", {}, {d, d, 1.0f}, kHandle, true);
    // Takes the root object, not the component, unlike the piston's slider, which holds the
    // behaviour itself.
    handle->AddComponent<SuspensionMoveHandleComponent>()->_suspension = root;
    AddHandleCollider(handle, "SuspensionHandle");
    // Hidden until the world controller has made the chain (and never in the tutorial).
    handle->SetActive(false);
    // The handle is inactive at this point, so the stored pointer is how the behaviour can reach
    // it and switch it on.
    arc->movingHandle = handle;
    return root;
}

GameObject* MakeSuspensionSegment(Transform* parent) {
    static const std::shared_ptr<Mesh> bar = PieceLooks::UnitBar(kSegmentThickness);
    GameObject* root = GameObject::Create("SuspensionSegment", parent);
    auto* segment = root->AddComponent<SuspensionSegmentBehaviorScript>();
    GameObject* mesh = PieceLooks::MeshChild(root->transform(), "mesh", bar, kCable);
    segment->meshObject = mesh;
    segment->stressMeshObject = mesh;
    // Three times the bar's thickness instead of the piston's two, since the cable is thin: 0.05
    // gives a highlight 0.15 high.
    segment->highlightObject =
        PieceLooks::SpriteChild(root->transform(), "highlight", {}, {1.0f, kSegmentThickness * 3.0f, 1.0f}, Color::white(), false);
    return root;
}

struct Entry {
    std::string_view name;
    TemplateRegistry::Factory factory;
};

// Built anew per call, so moving a factory out during registration does not empty a shared list.
std::array<Entry, 4> Entries() {
    return {{{T::kPiston, MakePiston},
             {T::kPistonBroken, MakePistonBroken},
             {T::kSuspension, MakeSuspension},
             {T::kSuspensionSegment, MakeSuspensionSegment}}};
}

}  // namespace

// Adds only names the registry lacks; an earlier registration under one of them is left alone.
void PistonAndSuspensionTemplates::EnsureRegistered() {
    for (auto& e : Entries())
        if (!TemplateRegistry::Has(e.name)) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
}

// Replaces whatever stands under these names, including templates registered elsewhere.
void PistonAndSuspensionTemplates::RegisterAll() {
    for (auto& e : Entries()) TemplateRegistry::Register(std::string(e.name), std::move(e.factory));
}

}  // namespace vz::game
