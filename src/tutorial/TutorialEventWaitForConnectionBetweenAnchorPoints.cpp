/*
 * Holds the player to one connection in two places: CanConnectPoints answers whether a piece may
 * join two points, and AnchorsConnected checks the ends of the last piece once the broadcast
 * reports it.
 */
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchorPoints.h"

#include "core/StaticStrings.h"
#include "pieces/BaseConnectingPiece.h"

namespace vz::game {

void TutorialEventWaitForConnectionBetweenAnchorPoints::ShowEvent() {
    Listen(StaticStrings::AnchorsConnected, [this] { AnchorsConnected(); });
}

void TutorialEventWaitForConnectionBetweenAnchorPoints::HideEvent() { Unlisten(StaticStrings::AnchorsConnected); }

bool TutorialEventWaitForConnectionBetweenAnchorPoints::CanConnectPoints(Vector2 firstPos, Vector2 lastPos,
                                                                         BrushType brushType) {
    return SameEnds(firstPos, lastPos, {posA.x, posA.y}, {posB.x, posB.y}) && brushType == pieceType;
}

void TutorialEventWaitForConnectionBetweenAnchorPoints::AnchorsConnected() {
    BaseConnectingPiece* piece = LastConnectingPiece();
    // A piece that is missing, or lacks an end, can't be judged, so it is neither accepted nor
    // taken back.
    if (!piece || !piece->anchorA || !piece->anchorB) return;
    // Both sides are brought to hundredths because == on raw floats would fail on tiny
    // differences; 1.001 and 1.002 both count as 1.00.
    const Vector2 first = Hundredths(BaseGamePiece::PlanePosition(piece->anchorA.get()));
    const Vector2 last = Hundredths(BaseGamePiece::PlanePosition(piece->anchorB.get()));
    const Vector2 a = Hundredths({posA.x, posA.y}), b = Hundredths({posB.x, posB.y});
    // The piece may have been drawn in either direction, so both orders of its ends are accepted.
    if ((first == a && last == b) || (first == b && last == a)) NextStep();
    else RejectPiece();
}

}  // namespace vz::game
