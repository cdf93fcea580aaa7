#pragma once

#include "pieces/BaseDistancePiece.h"

namespace vz::game {

// One link of a suspension arc's chain: a tension-only distance piece that the arc makes and
// removes; it is never deleted on its own.
class SuspensionSegmentBehaviorScript : public BaseDistancePiece {
public:
    SuspensionSegmentBehaviorScript();

    void StartSimulation() override;
    bool CanBeDeleted() override { return false; }
    Color GetBrokenColor() override;
};

}  // namespace vz::game
