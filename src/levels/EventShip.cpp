/*
 * Keeps one boat per event and reuses it for each crossing, hidden in between. Start makes the
 * boat first and then the preview, because the preview mesh is built from the boat's collider,
 * scale and template height. StartActualEvent returns the boat to its start, shows it, plays the
 * crossing and sets a named finishing routine that hides it and reports completion. The length and
 * height read when the boat is made are used by every later placement, so a new boat must come
 * from InstantiateShipObject.
 */
#include "levels/EventShip.h"

#include <memory>
#include <vector>

#include "core/PrefabManager.h"
#include "engine/math/Triangulator.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "levels/CraftNames.h"
#include "levels/ShipBehaviour.h"
#include "levels/ShipCollider2D.h"
#include "levels/ShipPuff.h"

namespace vz::game {
namespace {

constexpr const char* kFinishAfter = "FinishAfter";

void Show(const Handle<GameObject>& go, bool value) {
    if (GameObject* g = go.get()) g->SetActive(value);
}

}  // namespace

void EventShip::Awake() { transform()->SetLocalScale({1.0f, 1.0f, 1.0f}); }

void EventShip::Start() {
    InstantiateShipObject();
    InstantiateColliderRenderObject();
}

void EventShip::InstantiateShipObject() {
    DetroyShipObject();
    // An empty template leaves shipObject empty, a state the other methods check for.
    GameObject* boat = shipPrefab ? shipPrefab.Instantiate() : nullptr;
    if (!boat) return;
    shipObject = Handle<GameObject>(boat);
    // Read before PlaceShip, which overwrites the boat's position and needs this height for its
    // correction.
    templateY_ = boat->transform()->localPosition().y;
    if (auto* ship = boat->GetComponentInChildren<ShipBehaviour>(true)) {
        shipLengthZ_ = ship->GetShipLengthZ();
        shipLengthZOffset_ = ship->GetShipLengthZOffset();
    } else {
        shipLengthZ_ = shipLengthZOffset_ = 0.0f;
    }
    PlaceShip();
    const Vector3 own = boat->transform()->localScale();
    const Vector3 event = transform()->localScale();
    // The event scales only width and height. Depth keeps the template's scale, so the length read
    // above is not stretched by the event.
    boat->transform()->SetLocalScale({own.x * event.x, own.y * event.y, own.z});
    boat->SetActive(false);
}

void EventShip::PlaceShip() {
    GameObject* boat = shipObject.get();
    if (!boat) return;
    const Vector3 at = transform()->position();
    // With length 10, offset 1 and a template height of 2, the boat starts at z 5 - 1 + 8 = 12 and
    // 0.25 above the event's y.
    boat->transform()->SetPosition(
        {at.x, at.y + (templateY_ - waterHeight), shipLengthZ_ * 0.5f - shipLengthZOffset_ + kBehind});
}

void EventShip::InstantiateColliderRenderObject() {
    GameObject* boat = shipObject.get();
    GameObject* preview = editorObject.get();
    if (!boat || !preview) return;
    ShipCollider2D* shown = nullptr;
    // The first collider marked for display wins; without one the preview keeps whatever mesh it
    // had.
    for (ShipCollider2D* c : boat->GetComponentsInChildren<ShipCollider2D>(true))
        if (c->renderCollider) {
            shown = c;
            break;
        }
    if (!shown) return;
    auto* polygon = shown->gameObject()->GetComponentInChildren<PolygonCollider2D>(true);
    if (!polygon) return;
    const std::vector<Vector2>& points = polygon->points();
    const Vector3 scale = boat->transform()->localScale();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    for (Vector2 p : points) {
        // Uses the boat's scale and the same height correction as PlaceShip, so that the outline
        // lines up with the hull. Depth is 0, which makes the mesh flat.
        vertices.push_back({p.x * scale.x, p.y * scale.y + templateY_ - waterHeight, 0.0f});
        uv.push_back(p);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("ShipColliderPreview");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    // The triangles come from the unscaled outline; they fit the scaled vertices because both
    // lists keep the same point order.
    mesh->SetTriangles(Triangulator::Triangulate(points));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    auto* filter = preview->GetComponent<MeshFilter>();
    if (!filter) filter = preview->AddComponent<MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));
    auto* renderer = preview->GetComponent<MeshRenderer>();
    if (!renderer) renderer = preview->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(PrefabManager::Instance()->shipColliderMaterial);
    Transform* holder = polygon->transform()->parent();
    // Adds the height of the collider's parent, which the outline points do not contain. A parent
    // at local y 0.5 with a collider world scale of 2 lifts the preview by 1.
    const float lift = holder ? holder->localPosition().y * polygon->transform()->lossyScale().y : 0.0f;
    preview->transform()->SetLocalPosition({0.0f, lift, 0.0f});
}

void EventShip::PrepareEvent() {
    timeDuration_ = kDuration;
    ResetCompletion();
    Show(shipObject, false);
    Show(editorObject, true);
}

void EventShip::PrepareForSimulationMode() {
    ResetCompletion();
    Show(editorObject, false);
}

void EventShip::StartActualEvent() {
    EventScript::StartActualEvent();
    Show(editorObject, false);
    // A missing boat is made now. An existing one has its earlier animation stopped before
    // PlaceShip moves it back.
    if (!shipObject.get()) InstantiateShipObject();
    else if (auto* ship = shipObject->GetComponentInChildren<ShipBehaviour>(true)) ship->StopAnimations();
    GameObject* boat = shipObject.get();
    if (boat) {
        PlaceShip();
        boat->SetActive(true);
        if (auto* ship = boat->GetComponentInChildren<ShipBehaviour>(true)) {
            ship->StopAnimations();
            // The travel covers the length plus 8 on both sides. For length 10 it is -26, so a
            // boat that started at z 12 is led to -14.
            ship->PlayCrossAnim(timeDuration_, -(shipLengthZ_ + 2.0f * kBehind));
        }
    }
    // Replaces the timer of an earlier start, which would hide the boat in mid-crossing. It is set
    // even without a boat, so the event's group is not left waiting.
    StopCoroutine(kFinishAfter);
    StartCoroutine(kFinishAfter, FinishAfter(timeDuration_));
}

Routine EventShip::FinishAfter(float delay) {
    co_await Wait::Seconds(delay);
    // The boat is looked up after the wait, since it may have been destroyed meanwhile; completion
    // is reported either way.
    if (GameObject* boat = shipObject.get()) {
        boat->SetActive(false);
        if (auto* puff = boat->GetComponentInChildren<ShipPuff>(true)) puff->StopPuffing();
        if (auto* ship = boat->GetComponentInChildren<ShipBehaviour>(true)) ship->StopAnimations();
    }
    EventCompleted();
}

void EventShip::Reset() {
    // No completion of this crossing may reach the next run.
    StopCoroutine(kFinishAfter);
    ResetCompletion();
    // The boat object survives a reset: its animation stops here, PrepareEvent hides it, and the
    // next start places it again.
    if (GameObject* boat = shipObject.get())
        if (auto* ship = boat->GetComponentInChildren<ShipBehaviour>(true)) ship->StopAnimations();
    PrepareEvent();
}

std::string EventShip::GetDisplayString() const { return CraftNames::DisplayName(shipPrefab); }

void EventShip::DetroyShipObject() {
    if (GameObject* boat = shipObject.get()) Destroy(boat);
    shipObject = {};
}

void EventShip::SpawnPuff() { StartCoroutine(SpawnPuffAtEndOfFrame()); }

Routine EventShip::SpawnPuffAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    // Looked up only now, because the boat may have been replaced or destroyed since SpawnPuff was
    // called.
    if (GameObject* boat = shipObject.get())
        if (auto* puff = boat->GetComponentInChildren<ShipPuff>(true)) puff->StartPuffing();
}

}  // namespace vz::game
