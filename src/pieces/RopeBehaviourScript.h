#pragma once

#include "pieces/BaseRopePiece.h"

namespace vz::game {

// Rope: pulls its anchors together but never pushes them apart.
class RopeBehaviourScript : public BaseRopePiece {
public:
    static constexpr std::string_view kVerletTemplate = "verletRopePrefab";

    RopeBehaviourScript();
    Color GetBrokenColor() override;

protected:
    bool ShowsVerletMeshBeforeStart() const override { return true; }
};

}  // namespace vz::game
