#pragma once

#include "pieces/BaseRopePiece.h"

namespace vz::game {

// Steel cable: a rope of steel, carrying nearly twice the rope's force.
class CableStrongBehaviourScript : public BaseRopePiece {
public:
    static constexpr std::string_view kVerletTemplate = "verletCablePrefab";

    CableStrongBehaviourScript();
    Color GetBrokenColor() override;

protected:
    bool ShowsVerletMeshBeforeStart() const override { return false; }
};

}  // namespace vz::game
