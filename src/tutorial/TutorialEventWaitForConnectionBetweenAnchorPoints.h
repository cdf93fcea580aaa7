#pragma once

#include "engine/math/Vector3.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Allows only one piece, of one brush, between two points and ends its step when it is built; a
// piece elsewhere is taken back.
class TutorialEventWaitForConnectionBetweenAnchorPoints : public TutorialEvent {
public:
    // Only x and y count.
    Vector3 posA;
    Vector3 posB;
    BrushType pieceType = BrushType::BrushRoad;

    void ShowEvent() override;
    void HideEvent() override;
    bool CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) override;

private:
    void AnchorsConnected();
};

}  // namespace vz::game
