/*
 * Runs a suspension arc: its sag, the circle derived from it, and the anchors and segments strung
 * along that circle. Start takes the chord's midpoint and a sag; for a new arc it also computes
 * the circle and has the world create the pieces, while a loaded arc already holds them. Dragging
 * the handle changes the sag, recomputes the circle and moves the existing anchors, so the number
 * of pieces stays. The circle is cached in members, with origin as its centre, so
 * CalculateCentralAngleAndRadius must run before Circle is used.
 */
#include "pieces/SuspensionBehaviourScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"

namespace vz::game {
namespace {

using Geometry = SuspensionArcGeometry;

constexpr float kAnchorZ = -11.0f;

bool IsFinite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

float WorldX(const Handle<GameObject>& h) {
    GameObject* go = h.get();
    // Entries whose object is gone sort last and are skipped by every user of the lists.
    return go ? go->transform()->position().x : std::numeric_limits<float>::infinity();
}

// Infinity for missing objects keeps the comparison a valid ordering, and the stable sort leaves
// entries of equal x as they were.
void SortByX(std::vector<Handle<GameObject>>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Handle<GameObject>& a, const Handle<GameObject>& b) { return WorldX(a) < WorldX(b); });
}

}  // namespace

SuspensionBehaviourScript::SuspensionBehaviourScript() { objectType = ObjectType::Suspension; }

void SuspensionBehaviourScript::Start() {
    BaseConnectingPiece::Start();
    GameObject* a = simulationAnchorA.get();
    GameObject* b = simulationAnchorB.get();
    if (!a || !b) return;
    const Vector3 pa = a->transform()->position();
    const Vector3 pb = b->transform()->position();
    centrePoint = pa + (pb - pa) / 2.0f;
    transform()->SetPosition(centrePoint);
    handleOrigin = centrePoint.xy();
    origin = handleOrigin;
    // A chord of 4 starts with a sag of 0.4.
    segmentHeight = Geometry::kInitialSagFraction * Vector2::Distance(pa.xy(), pb.xy());

    // A loaded arc keeps the sag it was saved with: the circle through its ends and a middle anchor.
    if (creatingFromUserProgressLoad && !_anchors.empty())
        if (GameObject* middle = _anchors[_anchors.size() / 2].get()) {
            const float h = Geometry::SagThrough(pa.xy(), pb.xy(), PlanePosition(middle));
            // A zero sag would make the circle infinite, so a middle anchor lying on the chord
            // leaves the initial sag in place.
            if (std::isfinite(h) && h != 0.0f) segmentHeight = h;
        }
    if (!creatingFromUserProgressLoad) {
        // Must come before GetAnchorCoords, which needs both the circle and the piece count set
        // here.
        CalculateCentralAngleAndRadius();
        WorldBehaviourScript* world = WorldBehaviourScript::Instance();
        const std::vector<GameObject*> anchors = world->CreateSuspensionAnchors(gameObject(), GetAnchorCoords(), createUndo);
        _anchors.assign(anchors.begin(), anchors.end());
        const std::vector<GameObject*> segments = world->CreateSuspensionSegments(gameObject(), anchors, createUndo);
        _segments.assign(segments.begin(), segments.end());
    }
    PlaceAtSag();
}

// The handle moves straight down from the chord's midpoint: with the midpoint at y 5 and a sag of
// 0.4 it sits at 4.6. A negative sag puts it above.
void SuspensionBehaviourScript::PlaceAtSag() {
    transform()->SetPosition(Vector3{handleOrigin.x, handleOrigin.y - segmentHeight, 0.0f});
}

// Saves nothing when either end is gone or carries no piece, since the record needs both ids.
std::optional<BaseGamePiece::ObjectSaveParameters> SuspensionBehaviourScript::GetSaveParameters() {
    auto idOf = [](const Handle<GameObject>& h) -> std::optional<int32_t> {
        GameObject* go = h.get();
        auto* piece = go ? go->GetComponent<BaseGamePiece>() : nullptr;
        return piece ? std::optional<int32_t>(piece->objectID) : std::nullopt;
    };
    std::optional<int32_t> a = idOf(anchorA);
    std::optional<int32_t> b = idOf(anchorB);
    if (!a || !b) return std::nullopt;
    return ObjectSaveParameters(objectID, *a, *b, origin, static_cast<int32_t>(ObjectType::Suspension));
}

void SuspensionBehaviourScript::StartSimulation() {
    BaseConnectingPiece::StartSimulation();
    isSimulating = true;
    SetMovingHandleVisible(false);
}

void SuspensionBehaviourScript::StopSimulation() {
    StopAllCoroutines();
    isSimulating = false;
    simulationAnchorA = anchorA;
    simulationAnchorB = anchorB;
    // StartSimulation hid the handle, and it stays hidden after the run if something is built on
    // the arc.
    if (CanBeMoved()) SetMovingHandleVisible(true);
}

void SuspensionBehaviourScript::PrepareForSimulation() {
    BaseGamePiece::PrepareForSimulation();
    SetMovingHandleVisible(false);
}

bool SuspensionBehaviourScript::CanBeMoved() {
    for (const auto& h : _anchors) {
        GameObject* go = h.get();
        auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
        // Two attached objects leave room for the segments on either side of an anchor; a third
        // blocks the move.
        if (anchor && anchor->GetAttachedObjectsCount() > 2) return false;
    }
    return true;
}

// False hides the handle outright. True is only a request: it is granted when no connecting piece
// other than a suspension segment hangs on the anchors between the ends.
void SuspensionBehaviourScript::SetMovingHandleVisible(bool value) {
    GameObject* handle = movingHandle.get();
    if (!handle) return;
    bool onlySegments = value;
    for (const auto& h : _anchors) {
        GameObject* go = h.get();
        if (!onlySegments) break;
        // The end anchors are skipped, so other bridge pieces attached there do not block the
        // handle.
        if (!go || go == anchorA.get() || go == anchorB.get()) continue;
        auto* anchor = go->GetComponent<AnchorBehaviourScript>();
        if (!anchor) continue;
        for (const auto& attached : anchor->GetAttachedObjects()) {
            GameObject* pieceObject = attached.get();
            auto* piece = pieceObject ? pieceObject->GetComponent<BaseConnectingPiece>() : nullptr;
            if (piece && piece->objectType != ObjectType::SuspensionSegment) onlySegments = false;
        }
    }
    handle->SetActive(onlySegments);
}

void SuspensionBehaviourScript::RefreshHandleVisibility() {
    if (CanBeMoved()) SetMovingHandleVisible(true);
}

// The sag must change first, as both the handle's place and the circle derive from it, and
// RepositionAnchors reads the cached circle.
void SuspensionBehaviourScript::MoveHandleVerticallyBy(float amount) {
    segmentHeight = Geometry::DraggedSag(segmentHeight, amount);
    PlaceAtSag();
    CalculateCentralAngleAndRadius();
    RepositionAnchors();
}

void SuspensionBehaviourScript::RemoveAllChildrenSegmentsAndAnchors() {
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    // Copies: the removals change the anchors' lists and may reach back into these.
    const std::vector<Handle<GameObject>> anchors = _anchors;
    // The handles are resolved one at a time as the loops go, so an object that an earlier removal
    // destroyed is skipped.
    for (const auto& h : anchors)
        if (GameObject* go = h.get()) world->OnDeletingSuspenionAnchor(go);
    const std::vector<Handle<GameObject>> segments = _segments;
    for (const auto& h : segments) {
        GameObject* go = h.get();
        if (!go) continue;
        // The segment leaves its anchors before the world is told of its deletion.
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) piece->DetachFromAnchors();
        world->OnDeletingSuspenionSegment(go);
    }
}

// Keeps the piece count equal to the list, which also stops CalculateCentralAngleAndRadius from
// deriving a count of its own.
void SuspensionBehaviourScript::AddSegment(GameObject* segment) {
    _segments.emplace_back(segment);
    _pieceCount = static_cast<int32_t>(_segments.size());
}

void SuspensionBehaviourScript::CalculateCentralAngleAndRadius() {
    GameObject* a = simulationAnchorA.get();
    GameObject* b = simulationAnchorB.get();
    if (!a || !b) return;
    const Geometry::Circle circle = Geometry::Calculate(PlanePosition(a), PlanePosition(b), centrePoint.xy(), segmentHeight);
    circleRadius = circle.radius;
    circleStartAngle = circle.startAngle;
    circleFinishAngle = circle.finishAngle;
    // Counted once, while still zero. A deeper sag lengthens the arc, but the existing segments
    // stretch along it instead of growing in number.
    if (_pieceCount == 0) _pieceCount = Geometry::PieceCount(Geometry::ArcLength(circle), maxPieceLength);
    // From here on origin is the circle's centre, no longer the chord's midpoint set in Start.
    origin = circle.centre;
}

SuspensionArcGeometry::Circle SuspensionBehaviourScript::Circle() const {
    return Geometry::Circle{circleRadius, circleStartAngle, circleFinishAngle, circleFinishAngle - circleStartAngle, origin};
}

std::vector<Vector2> SuspensionBehaviourScript::GetAnchorCoords() const {
    std::vector<Vector2> points = Geometry::InnerPoints(Circle(), _pieceCount);
    auto bad = std::find_if(points.begin(), points.end(), [](Vector2 p) { return !IsFinite(p); });
    // Cuts the list at the first point that is not finite, so an infinite circle yields no
    // anchors.
    points.erase(bad, points.end());
    return points;
}

// Orders the anchors from the A end by following the segments, because x order fails once the arc
// bulges past its ends. A chord of 2 with a sag of 1.5 has a radius of about 1.083, so it reaches
// 0.083 beyond each anchor.
void SuspensionBehaviourScript::SortAnchorsAlongChain() {
    SortByX(_segments);
    SortByX(_anchors);
    std::vector<Handle<GameObject>> remaining = _anchors;
    std::vector<Handle<GameObject>> ordered;
    GameObject* current = anchorA.get();
    // Each pass moves one anchor from remaining to ordered, so the walk cannot turn back or loop;
    // it ends when no segment leads on to an anchor still waiting.
    while (current && !remaining.empty()) {
        GameObject* next = nullptr;
        for (const auto& h : _segments) {
            GameObject* go = h.get();
            auto* segment = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
            GameObject* other = segment ? segment->GetOtherAnchor(current) : nullptr;
            auto it = std::find_if(remaining.begin(), remaining.end(), [other](const Handle<GameObject>& r) {
                // Without the test of other, a null would match an entry whose object is gone.
                return other && r.get() == other;
            });
            if (it == remaining.end()) continue;
            next = other;
            ordered.push_back(*it);
            remaining.erase(it);
            break;
        }
        current = next;
    }
    // Anchors the chain does not reach keep their x order after the reached ones.
    ordered.insert(ordered.end(), remaining.begin(), remaining.end());
    _anchors = std::move(ordered);
}

// Spreads the anchors evenly over the current circle. With 4 segments, the 3 anchors land 1, 2 and
// 3 steps from finishAngle, which is the A end, so the chain order must be settled first.
void SuspensionBehaviourScript::RepositionAnchors() {
    SortAnchorsAlongChain();
    if (_segments.empty() || _anchors.empty()) return;
    if (_segments.size() > 1) {
        const Geometry::Circle circle = Circle();
        const float step = (circleFinishAngle - circleStartAngle) / static_cast<float>(_pieceCount);
        // A chain of n segments has n - 1 anchors between them; the smaller figure guards against
        // a list that has lost some.
        const size_t count = std::min(_segments.size() - 1, _anchors.size());
        for (size_t i = 0; i < count; ++i) {
            const Vector2 p = Geometry::PointAt(circle, circleFinishAngle - step * static_cast<float>(i + 1));
            // A sag of exactly 0 gives no usable points, so the anchors stay where they were.
            if (!IsFinite(p)) break;
            GameObject* go = _anchors[i].get();
            if (!go) continue;
            go->transform()->SetPosition(Vector3{p.x, p.y, kAnchorZ});
            // Keeps the anchor's stored origin in step with its new place, in the parent's
            // coordinates.
            if (auto* anchor = go->GetComponent<AnchorBehaviourScript>()) anchor->origin = go->transform()->localPosition().xy();
        }
    }
    // Runs after the whole anchor loop, so that a segment is reset only once the anchors at both
    // its ends have moved.
    for (const auto& h : _segments)
        if (GameObject* go = h.get())
            if (auto* segment = go->GetComponent<BaseConnectingPiece>()) segment->ResetPosition();
}

}  // namespace vz::game
