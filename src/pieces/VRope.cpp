/*
 * Builds, relaxes and lays out the chain of a hanging rope. Starting a run picks the two ends and
 * makes points and sticks between them. Each frame then pins the end points, steps the inner ones,
 * relaxes the sticks, places the meshes and last writes the points to their transforms. How far
 * the ends have closed in decides whether the meshes lie straight or follow the points. A break
 * disables the middle stick and blends toward the points; a reset ends that blend and removes the
 * chain.
 */
#include "pieces/VRope.h"

#include <cmath>
#include <string>

#include "core/SFXManager.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/VPoint.h"
#include "pieces/VStick.h"

namespace vz::game {
namespace {

Vector2 PlanePosition(const GameObject* go) { return go->transform()->position().xy(); }

// The half of a split anchor that the piece's end joins; the anchor itself otherwise.
GameObject* SimulationEnd(const BaseConnectingPiece& piece, GameObject* anchor) {
    if (!anchor) return nullptr;
    auto* script = anchor->GetComponent<AnchorBehaviourScript>();
    if (!script) return anchor;
    return script->GetSimlationAnchorForIndex(piece.GetSplitJointIndexForAnchor(anchor));
}

}  // namespace

// g keeps the sign of the physics gravity: -9.81 gives -0.4905, so adding it pulls points down. It
// is read only here, so a later change of gravity needs another call.
void VRope::CreateVerlet() { g = kGravityFraction * Physics2D::gravity().y; }

void VRope::StartSimulation() {
    // Set first, because UpdateTransforms picks the split halves only while this is true and would
    // otherwise hang the chain from the build anchors.
    simulating = true;
    UpdateTransforms();
    Vector2 from, to;
    if (EndPositions(from, to)) CreateRope(from, to);
}

void VRope::StopSimulation() { simulating = false; }

void VRope::ResetPosition() {
    // Needed even though the chain goes next: it stops the snap tween and clears the broken state,
    // which DestroyChain leaves alone.
    Reset();
    DestroyChain();
}

void VRope::BreakRope() {
    if (stickComponents_.empty()) return;
    if (VStick* middle = stickComponents_[stickComponents_.size() / 2].get()) {
        // With both ends fixed this stick no longer pulls its points together, so each half is
        // held only by its own sticks. Of 8 sticks it is the one at index 4.
        middle->aMovable = false;
        middle->bMovable = false;
        middle->SetMeshVisible(false);
    }
    broken = true;
    Vector2 from, to;
    float distance = EndPositions(from, to) ? Vector2::Distance(from, to) : initialDistance;
    // Built at 4 and snapped at 3.95, the blend starts at 0.5; a rope stretched past its built
    // length starts at 0, fully straight.
    brokenT = Mathf::Clamp01((initialDistance - distance) * kBrokenBlendPerUnit);
    // Tied to this object so that Reset can kill it; left running, it would go on writing brokenT.
    Tween::To([this] { return brokenT; }, [this](float v) { brokenT = v; }, 1.0f, kSnapSeconds)->SetTarget(this);
    SFXManager::Instance()->PlaySound("crack_" + std::to_string(Random::Range(1, 5)));
}

void VRope::SetMeshVisibility(bool value) {
    for (const auto& stick : stickComponents_)
        if (VStick* s = stick.get()) s->SetMeshVisible(value);
}

void VRope::UpdateTransforms() {
    BaseConnectingPiece* piece = connectingPiece.get();
    // Without a piece the ends chosen earlier stay as they are.
    if (!piece) return;
    if (simulating) {
        a = SimulationEnd(*piece, piece->anchorA.get());
        b = SimulationEnd(*piece, piece->anchorB.get());
    } else {
        a = piece->anchorA;
        b = piece->anchorB;
    }
}

void VRope::CreateRope(Vector2 from, Vector2 to) {
    DestroyChain();
    Vector2 d = to - from;
    float length = d.magnitude();
    // Checked before rounding, since NaN or infinity has no integer value.
    if (!std::isfinite(length)) {
        Log::Warning("Verlet rope between ({}, {}) and ({}, {}) has no finite length; no chain built", from.x, from.y,
                     to.x, to.y);
        return;
    }
    initialDistance = length;
    // A rope of no length still gets one unit, so it has sticks to show and to break.
    int32_t n = Mathf::Clamp(Mathf::CeilToInt(length), 1, kMaxChainUnits);
    // A distance of 3.2 gives n = 4, so 9 points and 8 sticks with a spacing of 0.4. Past the unit
    // limit the spacing grows instead of the count, so the chain still reaches both ends.
    int32_t pointCount = 2 * n + 1;
    Vector2 direction = d.normalized();
    float spacing = length / static_cast<float>(2 * n);

    Transform* root = transform();
    for (int32_t i = 0; i < pointCount; ++i) {
        GameObject* go = GameObject::Create("Point_" + std::to_string(i), root);
        auto* point = go->AddComponent<VPoint>();
        point->SetPos(from + direction * spacing * static_cast<float>(i));
        points.emplace_back(go);
        pointComponents_.emplace_back(point);
    }
    for (int32_t i = 0; i + 1 < pointCount; ++i) {
        GameObject* go = GameObject::Create("Stick_" + std::to_string(i) + "-" + std::to_string(i + 1), root);
        auto* stick = go->AddComponent<VStick>();
        // Both points must be set before the rest length is taken and the mesh is laid out, as
        // both steps read their positions.
        stick->a = pointComponents_[static_cast<size_t>(i)];
        stick->b = pointComponents_[static_cast<size_t>(i + 1)];
        stick->CalculateHypotenuse();
        stick->SetMeshObject(segmentPrefab.empty() ? nullptr : TemplateRegistry::Instantiate(segmentPrefab));
        sticks.emplace_back(go);
        stickComponents_.emplace_back(stick);
    }
    // As n is at least 1 there are two sticks or more, so front and back exist and differ. Their
    // outer ends belong to the piece, and relaxation must not drag them off it.
    stickComponents_.front()->aMovable = false;
    stickComponents_.back()->bMovable = false;
}

void VRope::Reset() {
    Tween::Kill(this);
    Vector2 from, to;
    // More than one point is needed, or the division by last would be by zero. With 9 points, the
    // one at index 2 lands a quarter of the way along.
    if (EndPositions(from, to) && pointComponents_.size() > 1) {
        float last = static_cast<float>(pointComponents_.size() - 1);
        for (size_t i = 0; i < pointComponents_.size(); ++i)
            if (VPoint* p = pointComponents_[i].get()) p->SetPos(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / last));
    }
    for (size_t i = 0; i < stickComponents_.size(); ++i) {
        VStick* s = stickComponents_[i].get();
        if (!s) continue;
        // This also rejoins the stick that BreakRope cut, while the two outermost ends stay
        // pinned.
        s->aMovable = i != 0;
        s->bMovable = i + 1 != stickComponents_.size();
        s->SetMeshVisible(true);
    }
    // Cleared before the layout, so that LayoutBlend goes by the distance of the ends again.
    broken = false;
    brokenT = 0.0f;
    AdjustSticks(false);
}

float VRope::LayoutBlend() const {
    if (broken) return brokenT;
    Vector2 from, to;
    if (!EndPositions(from, to)) return 0.0f;
    // Built at 4 with the ends now 3.8 apart, the blend is 0.4; ends further apart than built
    // clamp to 0.
    return Mathf::Clamp01((initialDistance - Vector2::Distance(from, to)) * kSagBlendPerUnit);
}

void VRope::AdjustSticks(bool contract) {
    Vector2 from, to;
    if (!EndPositions(from, to)) return;
    Vector2 d = to - from;
    float length = d.magnitude();
    float t = LayoutBlend();
    // Correcting one stick disturbs its neighbours, so the whole chain is swept several times;
    // more passes make it stiffer and cost more.
    if (contract)
        for (int32_t pass = 0; pass < iterations; ++pass)
            for (const auto& stick : stickComponents_)
                if (VStick* s = stick.get()) s->Contract();
    if (t > 0.99f) {
        for (const auto& stick : stickComponents_)
            if (VStick* s = stick.get()) s->UpdateMeshTransform();
        return;
    }
    if (stickComponents_.empty()) return;
    float angle = Vector2::SignedAngle(Vector2::right(), d);
    float spacing = length / static_cast<float>(stickComponents_.size());
    Vector2 direction = d.normalized();
    // Below a hundredth the blend is taken as none, so a rope at rest lies exactly straight.
    float blend = t < 0.01f ? 0.0f : t;
    for (size_t j = 0; j < stickComponents_.size(); ++j) {
        VStick* s = stickComponents_[j].get();
        if (!s) continue;
        // The centre of the stick's equal share of the line: with a spacing of 0.5, stick 1 is
        // centred 0.75 from the start.
        Vector2 mockPos = from + direction * spacing * static_cast<float>(j) + direction * spacing * 0.5f;
        s->UpdateMeshTransform(mockPos, angle, spacing, blend);
    }
}

void VRope::Update() {
    if (!simulating) return;
    Vector2 from, to;
    if (!EndPositions(from, to) || pointComponents_.empty()) return;
    // SetPos rather than SetPosition, so an end that follows its anchor builds up no speed of its
    // own.
    if (VPoint* first = pointComponents_.front().get()) first->SetPos(from);
    if (VPoint* last = pointComponents_.back().get()) last->SetPos(to);
    // The same step is used every frame, however long the frame took.
    float dt = Time::fixedDeltaTime();
    for (size_t i = 1; i + 1 < pointComponents_.size(); ++i) {
        VPoint* p = pointComponents_[i].get();
        if (!p) continue;
        p->ApplyGravity(g, dt);
        p->UpdateManual();
    }
    AdjustSticks(true);
    for (const auto& point : pointComponents_)
        if (VPoint* p = point.get()) p->SyncTransform();
}

// All four lists are emptied together, because objects and components are matched by index and an
// empty list is what tells the other methods there is no chain.
void VRope::DestroyChain() {
    for (const auto& go : sticks)
        if (GameObject* s = go.get()) Destroy(s);
    for (const auto& go : points)
        if (GameObject* p = go.get()) Destroy(p);
    points.clear();
    sticks.clear();
    pointComponents_.clear();
    stickComponents_.clear();
}

// When an end is missing, from and to are left untouched, so callers must test the result before
// using them.
bool VRope::EndPositions(Vector2& from, Vector2& to) const {
    GameObject* endA = a.get();
    GameObject* endB = b.get();
    if (!endA || !endB) return false;
    from = PlanePosition(endA);
    to = PlanePosition(endB);
    return true;
}

}  // namespace vz::game
