/*
 * Drives hydraulic phases through the world and checks the tables it keeps for each event: the
 * pistons still moving and the split anchors still waiting to be armed. Activating an event starts
 * the pistons it drives and releases its split anchors. A finished piston leaves the event's list,
 * and the last one to leave causes the completion message; a time-out clears the list without that
 * message. The tests set rates first, then start a run, then activate, because the tables are
 * emptied when a run starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BridgeBuilder.h"
#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/HydraulicPhaseEvent.h"
#include "pieces/HydraulicsController.h"
#include "pieces/PistonAndSuspensionTemplates.h"
#include "pieces/PistonBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Move = PistonBehaviourScript::MoveState;

class PhaseEvent : public Component, public HydraulicPhaseEvent {
public:
    // Settable from outside so that one component type can serve several groups; SetUp hands out 1
    // and 2.
    int32_t order = 0;
    int32_t PhaseEventGroup() const override { return order; }
};

// Two pistons of length 4, each the free side of its own triangle, and a split level anchor off to
// the side that a phase releases.
class PistonPhases : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        // Has to come before BuildBridge, which needs the piston template for pieces 0 and 2.
        PistonAndSuspensionTemplates::RegisterAll();
        bridge = BuildBridge({{{{0, 0}, true},
                               {{4, 0}},
                               {{4, -4}, true},
                               {{10, 0}, true},
                               {{14, 0}},
                               {{14, -4}, true},
                               {{20, 0}, true}},
                              {{0, 1, Brush::BrushPiston},
                               {1, 2, Brush::BrushSegmentStrong},
                               {3, 4, Brush::BrushPiston},
                               {4, 5, Brush::BrushSegmentStrong}}});
        Frames(1);
        first = dynamic_cast<PistonBehaviourScript*>(bridge.piece(0));
        second = dynamic_cast<PistonBehaviourScript*>(bridge.piece(2));
        split = bridge.anchor(6);
        split->SetShouldSplitForDrawBridge();
        for (const char* name : {"Phase1", "Phase2"}) {
            GameObject* go = GameObject::Create(name);
            // The list is still one short at this point, so events[0] gets group 1 and events[1]
            // group 2.
            go->AddComponent<PhaseEvent>()->order = static_cast<int32_t>(events.size()) + 1;
            events.push_back(go);
        }
        Messenger::AddListener<GameObject*>(StaticStrings::DrawbridgeCompletedPhase1,
                                            [this](GameObject* go) { announced.push_back(go); });
        Messenger::AddListener(StaticStrings::DrawbridgeCompletedActivate, [this] { ++activations; });
    }

    // Physics steps until the piston's move ends or the limit passes.
    static void RunUntilOff(PistonBehaviourScript* p, int limit = 600) {
        // Reaching the limit (600 steps, or 12 s) is not reported, so callers have to check
        // moveState themselves.
        for (int i = 0; i < limit && p->moveState != Move::Off; ++i) MainLoop::Instance().Frame(0.02);
    }

    // Valid only for an event activated in the current run: before that PistonsOf returns null,
    // which is dereferenced here.
    const std::vector<Handle<GameObject>>& Pistons(GameObject* event) { return *world()->drawBridgePhases.PistonsOf(event); }

    Bridge bridge;
    PistonBehaviourScript* first = nullptr;
    PistonBehaviourScript* second = nullptr;
    AnchorBehaviourScript* split = nullptr;
    std::vector<GameObject*> events;
    std::vector<GameObject*> announced;
    int activations = 0;
};

TEST_F(PistonPhases, PhaseStartsDrivenPistonsAndReleasesSplitAnchors) {
    first->SetRate(0.5f);
    second->SetRate(1.0f);  // holds its length: never registered
    StartRun();
    EXPECT_EQ(world()->DrawBridgeActivatePhase(events[0]), 1);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(first->moveState, Move::Compressing);
    EXPECT_EQ(second->moveState, Move::Off);
    ASSERT_EQ(Pistons(events[0]).size(), 1u);
    EXPECT_EQ(Pistons(events[0])[0].get(), first->gameObject());
    const auto* anchors = world()->drawBridgePhases.SplitAnchorsOf(events[0]);
    ASSERT_NE(anchors, nullptr);
    ASSERT_EQ(anchors->size(), 1u);
    EXPECT_EQ((*anchors)[0].get(), split->gameObject());
    // Releasing the anchor removes the joint that held its two halves, and the handle reads null
    // from then on.
    EXPECT_EQ(split->drawBridgeRevoluteJoint.get(), nullptr);
    // An event that has not been activated has no list, which differs from the empty list of an
    // event whose pistons are done.
    EXPECT_EQ(world()->drawBridgePhases.PistonsOf(events[1]), nullptr);
}

TEST_F(PistonPhases, ExcludedElementsAreLeftAlone) {
    first->SetRate(0.5f);
    second->SetRate(0.5f);
    HydraulicsController exclusions;
    exclusions.AddExcludedSegmentIdForEventObject(first->objectID, events[0]);
    exclusions.AddExcludedSegmentIdForEventObject(split->objectID, events[0]);
    // Pistons and split anchors pass through the same filter by object ID. The lambda refers to
    // the local exclusions, so that object must outlive the activations below.
    world()->drawBridgePhases.eventDrivesSegment = [&exclusions](GameObject* event, int32_t id) {
        return exclusions.DoesEventObjectActivateSegmentId(event, id);
    };
    StartRun();
    HingeJoint2D* hinge = split->drawBridgeRevoluteJoint.get();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(world()->DrawBridgeActivatePhase(events[0]), 1);
    EXPECT_EQ(first->moveState, Move::Off);
    EXPECT_NE(first->tempDistanceJoint.get(), nullptr);
    EXPECT_EQ(second->moveState, Move::Compressing);
    EXPECT_EQ(world()->drawBridgePhases.SplitAnchorsOf(events[0]), nullptr);
    EXPECT_EQ(split->drawBridgeRevoluteJoint.get(), hinge);

    // The other group drives both.
    EXPECT_EQ(world()->DrawBridgeActivatePhase(events[1]), 2);
    // Each activation a piston takes part in reverses its direction. The first piston was excluded
    // before, so this is its first move and it compresses; the second was already compressing and
    // turns back.
    EXPECT_EQ(first->moveState, Move::Compressing);
    EXPECT_EQ(second->moveState, Move::Expanding);
    EXPECT_NE(world()->drawBridgePhases.SplitAnchorsOf(events[1]), nullptr);
}

TEST_F(PistonPhases, EventIsAnnouncedOnceWhenItsLastPistonIsDone) {
    // Rate times build length gives the target: 4 * 0.5 = 2 here, and 4 * 0.75 = 3 for the second
    // piston.
    first->SetRate(0.5f);   // 2 m of travel
    second->SetRate(0.75f);  // 1 m: done first
    StartRun();
    EXPECT_EQ(world()->DrawBridgeActivatePhase(events[0]), 2);
    RunUntilOff(second);
    EXPECT_EQ(second->moveState, Move::Off);
    EXPECT_EQ(first->moveState, Move::Compressing);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Pistons(events[0]).size(), 1u);

    // Nearly through: the split anchor is armed and leaves the event's list.
    for (int i = 0; i < 600 && !first->attemptSnapSent; ++i) MainLoop::Instance().Frame(0.02);
    ASSERT_TRUE(first->attemptSnapSent);
    EXPECT_GE(first->GetCompletionRate(), 0.9f);
    EXPECT_TRUE(split->attemptSnapOn);
    // Arming takes the anchor off the list but keeps the list itself, hence empty and not null.
    EXPECT_TRUE(world()->drawBridgePhases.SplitAnchorsOf(events[0])->empty());

    RunUntilOff(first);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], events[0]);
    EXPECT_TRUE(Pistons(events[0]).empty());
    MainLoop::Instance().Frame(0.02);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(PistonPhases, AnchorsWaitForEveryPistonOfTheEvent) {
    first->SetRate(0.5f);
    second->SetRate(0.5f);
    StartRun();
    world()->DrawBridgeActivatePhase(events[0]);
    // The second piston is held back: the first one's snap request alone arms nothing.
    second->ForceDrawBridgeOff();
    // The first piston is now the one moving, and its request comes near the end of its travel.
    // The second was stopped before it had moved, so its completion stays low and blocks the
    // arming.
    for (int i = 0; i < 600 && !first->attemptSnapSent; ++i) MainLoop::Instance().Frame(0.02);
    ASSERT_TRUE(first->attemptSnapSent);
    EXPECT_LT(second->GetCompletionRate(), 0.9f);
    EXPECT_FALSE(split->attemptSnapOn);
    EXPECT_EQ(world()->drawBridgePhases.SplitAnchorsOf(events[0])->size(), 1u);
}

TEST_F(PistonPhases, TimeOutForcesOffOnlyPistonsNoOtherEventHolds) {
    first->SetRate(0.5f);
    second->SetRate(0.5f);
    StartRun();
    world()->DrawBridgeActivatePhase(events[0]);
    // The second event moves both again: the first back, the second on with its own list.
    world()->DrawBridgeActivatePhase(events[1]);
    EXPECT_EQ(first->moveState, Move::Expanding);
    // Held by both events, so the first event's time-out leaves them moving.
    world()->PistonPhaseCompletedBeforeAllPistonsExpanded(events[0]);
    // Both pistons turned back when the second event started, and that event still lists them.
    // Clearing the first event's list must therefore not stop them.
    EXPECT_EQ(first->moveState, Move::Expanding);
    EXPECT_TRUE(Pistons(events[0]).empty());
    EXPECT_EQ(Pistons(events[1]).size(), 2u);
    EXPECT_FALSE(split->attemptSnapOn);

    world()->PistonPhaseCompletedBeforeAllPistonsExpanded(events[1]);
    for (PistonBehaviourScript* p : {first, second}) {
        EXPECT_EQ(p->moveState, Move::Off);
        EXPECT_FALSE(p->sliderJoint->useMotor());
        // Being forced off leaves a piston in the same state as a finished move: motor off, length
        // held by a distance joint, sound closed.
        ASSERT_NE(p->tempDistanceJoint.get(), nullptr);
        EXPECT_FALSE(SFXManager::Instance()->IsTrackingHydraulicFor(p->gameObject()));
    }
    // The time-out path empties the lists without sending the completion message.
    EXPECT_TRUE(announced.empty());
    // An event that never started does nothing.
    world()->PistonPhaseCompletedBeforeAllPistonsExpanded(GameObject::Create("Stranger"));
}

TEST_F(PistonPhases, EachRunStartsWithEmptyTables) {
    first->SetRate(0.5f);
    StartRun();
    world()->DrawBridgeActivatePhase(events[0]);
    world()->StopSimulation();
    StartRun();
    EXPECT_EQ(world()->drawBridgePhases.PistonsOf(events[0]), nullptr);
    EXPECT_EQ(first->moveState, Move::Off);
    // Had the flag survived from the first run, the next activation would expand the piston
    // instead of compressing it.
    EXPECT_FALSE(first->phase);
    EXPECT_EQ(world()->DrawBridgeActivatePhase(events[0]), 1);
    EXPECT_EQ(first->moveState, Move::Compressing);
}

}  // namespace
}  // namespace vz::game::testing
