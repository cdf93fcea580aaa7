#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {

// A bridge to build: anchors by position (fixed ones are level anchors), pieces by the indices of
// the two anchors they join and the brush that draws them.
struct BridgePlan {
    struct Anchor {
        Vector2 position;
        bool fixed = false;
    };
    struct Piece {
        int a = 0;
        int b = 0;
        WorldBehaviourScript::BrushType brush = WorldBehaviourScript::BrushType::BrushSegment;
    };
    std::vector<Anchor> anchors;
    std::vector<Piece> pieces;
};

// What BridgeBuilder made, in the order of the plan.
struct Bridge {
    std::vector<Handle<AnchorBehaviourScript>> anchors;
    std::vector<Handle<BaseConnectingPiece>> pieces;

    AnchorBehaviourScript* anchor(size_t i) const { return anchors.at(i).get(); }
    BaseConnectingPiece* piece(size_t i) const { return pieces.at(i).get(); }
};

// Builds through the world controller as the drawing tools would; a piece the connection rule
// refuses is left null. The pieces' start-up set-up runs with the first frame.
Bridge BuildBridge(const BridgePlan& plan);

// Runs frames of 1/60 s until the camera's last move (and its 0.8 s block on starts) is over.
void WaitForCameraAtRest();

// Starts a run as the start button would, once the camera has come to rest, and runs whole frames
// of 1/60 s until the world controller has started every element.
void StartRun(int extraFrames = 0);

// An empty engine, the piece templates, a fresh physics world and a seeded random stream.
class PiecesTest : public vz::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    WorldBehaviourScript* world() const { return WorldBehaviourScript::Instance(); }
};

}  // namespace vz::game::testing
