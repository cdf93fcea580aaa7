#pragma once

#include "pieces/BaseDistancePiece.h"

namespace vz::game {

// Wood: a rigid distance piece of the cheaper material.
class SegmentBehaviourScript : public BaseDistancePiece {
public:
    SegmentBehaviourScript();

    void StartSimulation() override;
    void StopSimulation() override;
    Color GetBrokenColor() override;
};

}  // namespace vz::game
