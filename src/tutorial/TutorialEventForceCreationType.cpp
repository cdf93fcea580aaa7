/*
 * Checks a connection twice: CanConnectPoints judges the proposed ends, and AnchorsConnected
 * judges the finished piece when the message arrives. A piece that fails the second check goes to
 * RejectPiece, and one that passes raises counter.
 */
#include "tutorial/TutorialEventForceCreationType.h"

#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/math/Format.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseConnectingPiece.h"

namespace vz::game {

void TutorialEventForceCreationType::ShowEvent() {
    Listen(StaticStrings::AnchorsConnected, [this] { AnchorsConnected(); });
    completed = false;
}

void TutorialEventForceCreationType::HideEvent() {
    // The flag lets a repeated hide skip the removal; ShowEvent resets it along with the new
    // listener.
    if (!completed) Unlisten(StaticStrings::AnchorsConnected);
    completed = true;
}

bool TutorialEventForceCreationType::CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) {
    if (brushType != brushTypeRestriction) return false;
    // Both ends must lie on the line: with constrainX alone and x = 3, (3, 0) to (3, 4) passes
    // this test and (3, 0) to (4, 0) fails.
    if (constrainX && (firstPos.x != constrainPosition.x || lastPos.x != constrainPosition.x)) return false;
    if (constrainY && (firstPos.y != constrainPosition.y || lastPos.y != constrainPosition.y)) return false;
    if (enableLengthCondition && Vector2::Distance(firstPos, lastPos) < lengthCondition) return false;
    return true;
}

void TutorialEventForceCreationType::AnchorsConnected() {
    using Type = BaseGamePiece::ObjectType;
    BaseConnectingPiece* piece = LastConnectingPiece();
    const Type wanted = creationType == CreationType::Road ? Type::Road : Type::Segment;
    if (!piece || piece->objectType != wanted) {
        Log::Error("go null?");
        RejectPiece();
        return;
    }
    // The piece's midpoint, where a road stands already; a wood piece takes it only when it first
    // updates, so its own position would still be the origin here.
    GameObject* a = piece->anchorA.get();
    GameObject* b = piece->anchorB.get();
    // For ends (3, 0) and (3, 4) this gives (3, 2), so here the midpoint is compared, not each
    // end.
    const Vector2 at = Hundredths(a && b ? (BaseGamePiece::PlanePosition(a) + BaseGamePiece::PlanePosition(b)) * 0.5f
                                         : BaseGamePiece::PlanePosition(piece->gameObject()));
    const Vector2 constraint = Hundredths(constrainPosition);
    bool bad = false;
    if (constrainX && at.x != constraint.x) {
        Log::Info("bad x " + Format::G7(at.x));
        bad = true;
    }
    if (constrainY && at.y != constraint.y) {
        Log::Info("bad y " + Format::G7(at.y));
        bad = true;
    }
    const float minimum = Utilities::ApproximateFloat(lengthCondition, 100);
    const float length = piece->GetLength();
    // Returning here keeps a piece that is both short and off the line from being rejected twice;
    // a length equal to the minimum passes.
    if (enableLengthCondition && length < minimum) {
        Log::Info("bad length: " + Format::G7(length) + " < " + Format::G7(minimum));
        RejectPiece();
        return;
    }
    if (bad) RejectPiece();
    else ++counter;
}

}  // namespace vz::game
