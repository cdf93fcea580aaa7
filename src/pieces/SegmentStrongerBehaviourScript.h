#pragma once

#include "pieces/BaseDistancePiece.h"

namespace vz::game {

// Steel: a rigid distance piece, longer and stronger than wood.
class SegmentStrongerBehaviourScript : public BaseDistancePiece {
public:
    SegmentStrongerBehaviourScript();

    void StartSimulation() override;
    void StopSimulation() override;
    Color GetBrokenColor() override;
};

}  // namespace vz::game
