#include <gtest/gtest.h>

#include <string>

#include "BridgeBuilder.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "levels/EventActivatePistons.h"
#include "levels/NodeEventManager.h"
#include "pieces/PistonAndSuspensionTemplates.h"
#include "pieces/PistonBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Move = PistonBehaviourScript::MoveState;

// A level whose only event is a hydraulic phase in group 1, over a bridge with one piston.
class PistonPhaseEvent : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        PistonAndSuspensionTemplates::RegisterAll();
        GameObject* level = GameObject::Create("Level");
        level->SetTag("Level");
        runTime = level->AddComponent<NodeEventManager>();
        runTime->onAllEventsComplete = [this] { ++judged; };
        GameObject* events = GameObject::Create("Events", level->transform());
        events->SetTag("Events");
        phase = GameObject::Create("Phase", events->transform())->AddComponent<EventActivatePistons>();
        phase->order = 1;
        NodeSystem graph;
        graph.CreateNewGroup(0);
        graph.CreateNewGroup(1);
        graph.CreateNewConnection(0, 1);
        runTime->SetNodeSystem(graph);
        runTime->PrepareEventQueue(level);
    }

    // A piston that is the free side of a triangle, or one held between two fixed anchors.
    PistonBehaviourScript* Build(bool held) {
        BridgePlan plan{{{{0, 0}, true}, {{4, 0}, held}, {{4, -4}, true}}, {{0, 1, Brush::BrushPiston}}};
        if (!held) plan.pieces.push_back({1, 2, Brush::BrushSegmentStrong});
        bridge = BuildBridge(plan);
        Frames(1);
        return dynamic_cast<PistonBehaviourScript*>(bridge.piece(0));
    }

    // Physics steps of 0.02 s until the phase has completed or the limit passes; the seconds taken.
    double RunUntilCompleted(double limit) {
        double t = 0.0;
        for (; t < limit && !phase->HasCompleted(); t += 0.02) MainLoop::Instance().Frame(0.02);
        return t;
    }

    Bridge bridge;
    NodeEventManager* runTime = nullptr;
    EventActivatePistons* phase = nullptr;
    int judged = 0;
};

TEST_F(PistonPhaseEvent, PhaseCompletesWhenItsPistonIsDone) {
    PistonBehaviourScript* piston = Build(false);
    piston->SetRate(0.75f);
    StartRun();  // the run-time starts the phase with the pieces
    EXPECT_TRUE(phase->IsActivated());
    EXPECT_EQ(piston->moveState, Move::Compressing);
    double took = RunUntilCompleted(10.0);
    EXPECT_TRUE(phase->HasCompleted());
    EXPECT_LT(took, EventActivatePistons::kDuration - 1.0);
    EXPECT_EQ(piston->moveState, Move::Off);
    EXPECT_EQ(judged, 1);
}

TEST_F(PistonPhaseEvent, PistonThatCannotFinishIsForcedOffWhenTheTimeRunsOut) {
    PistonBehaviourScript* piston = Build(true);
    piston->SetRate(0.5f);
    StartRun();
    ASSERT_EQ(piston->moveState, Move::Compressing);
    double took = RunUntilCompleted(12.0);
    EXPECT_TRUE(phase->HasCompleted());
    EXPECT_NEAR(took, EventActivatePistons::kDuration, 0.1);
    EXPECT_EQ(piston->moveState, Move::Off);
    EXPECT_EQ(judged, 1);
}

}  // namespace
}  // namespace vz::game::testing
