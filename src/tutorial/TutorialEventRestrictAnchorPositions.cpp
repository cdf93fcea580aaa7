/*
 * Limits building to a list of point pairs, checked before a connection is made and again on the
 * finished piece. Progress is not stored: both message handlers count the built pairs afresh from
 * the world and end the step when the count equals the list's size. The same list supplies the
 * points of the guide line.
 */
#include "tutorial/TutorialEventRestrictAnchorPositions.h"

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseConnectingPiece.h"
#include "tutorial/TutorialGuideLine.h"

namespace vz::game {

namespace {
Vector2 EndA(const Vector4& c) { return {c.x, c.y}; }
Vector2 EndB(const Vector4& c) { return {c.z, c.w}; }
}  // namespace

void TutorialEventRestrictAnchorPositions::PrepareEvent() {
    std::vector<Vector3> points;
    for (const Vector4& c : allowedConnections) {
        // Two points for each connection, in order, because a discrete line draws each pair as its
        // own segment: three connections give six points.
        points.emplace_back(c.x, c.y, 0.0f);
        points.emplace_back(c.z, c.w, 0.0f);
    }
    TutorialGuideLine::Destroy(vectorLine);
    vectorLine = TutorialGuideLine::Create("RestrictAnchorPositions", lineTexture, kWidthPixels, LineType::Discrete,
                                           std::move(points));
}

void TutorialEventRestrictAnchorPositions::ShowEvent() {
    Listen(StaticStrings::AnchorsConnected, [this] { AnchorsConnected(); });
    HideDuringRuns(vectorLine);
    Listen(StaticStrings::CheckTutorialSteps, [this] { CheckTutorialSteps(); });
    // A missing line is only logged; the listeners above still enforce the restriction.
    if (!vectorLine) Log::Error("Tutorial restriction on {} shown without being prepared", gameObject()->name());
    TutorialGuideLine::SetVisible(vectorLine.get(), true);
}

void TutorialEventRestrictAnchorPositions::HideEvent() {
    Unlisten(StaticStrings::AnchorsConnected);
    StopHidingDuringRuns();
    Unlisten(StaticStrings::CheckTutorialSteps);
    TutorialGuideLine::Destroy(vectorLine);
}

void TutorialEventRestrictAnchorPositions::Update() {
    if (LineRenderer* line = vectorLine.get()) TutorialGuideLine::Scroll(*line);
}

bool TutorialEventRestrictAnchorPositions::IsAllowed(Vector2 a, Vector2 b) const {
    // Direction does not matter: an entry (0, 0, 4, 0) allows (4, 0) to (0, 0) as well, but not
    // (0, 0) to (2, 0).
    for (const Vector4& c : allowedConnections)
        if ((EndA(c) == a && EndB(c) == b) || (EndA(c) == b && EndB(c) == a)) return true;
    return false;
}

bool TutorialEventRestrictAnchorPositions::CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) {
    if (restrictType && brushType != brushTypeRestriction) return false;
    return IsAllowed(firstPos, lastPos);
}

void TutorialEventRestrictAnchorPositions::AnchorsConnected() {
    WorldBehaviourScript* world = Controller();
    BaseConnectingPiece* piece = LastConnectingPiece();
    if (!world || !piece) return;
    if (restrictType && piece->objectType != pieceType) {
        RejectPiece();
        return;
    }
    auto* a = piece->anchorA ? piece->anchorA->GetComponent<BaseGamePiece>() : nullptr;
    auto* b = piece->anchorB ? piece->anchorB->GetComponent<BaseGamePiece>() : nullptr;
    // Uses the anchors' origin, not their current position. A rejection does not return, so the
    // count below still runs.
    if (!a || !b || !IsAllowed(a->origin, b->origin)) RejectPiece();
    size_t built = 0;
    for (const Vector4& c : allowedConnections)
        if (world->AlreadyConnected(EndA(c), EndB(c))) ++built;
    if (built == allowedConnections.size()) NextStep();
}

void TutorialEventRestrictAnchorPositions::CheckTutorialSteps() {
    WorldBehaviourScript* world = Controller();
    if (!world) return;
    size_t built = 0;
    for (const Vector4& c : allowedConnections)
        if (world->ArePointsConnected(EndA(c), EndB(c))) ++built;
    // An empty list gives 0 == 0 and ends the step at the first message.
    if (built == allowedConnections.size()) NextStep();
}

}  // namespace vz::game
