/*
 * Follows a piston from editing to the end of a run. While building, the handle's place along the
 * piece sets a rate, and the rate gives the second length as a multiple of the build length.
 * Starting a run turns the two lengths into slider limits and holds the piston with a temporary
 * distance joint. An activation swaps that joint for the motor, which slows near the target, asks
 * for a snap, then stops and holds again. Further tests cover rate 1, sleeping, stopping and
 * breaking in mid-move. Rates are set before StartRun, since the limits are worked out there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BridgeBuilder.h"
#include "core/SFXManager.h"
#include "engine/Log.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "pieces/PieceTemplates.h"
#include "pieces/PistonAndSuspensionTemplates.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Move = PistonBehaviourScript::MoveState;

class Pistons : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        PistonAndSuspensionTemplates::RegisterAll();
    }

    // One frame of 0.02 s is exactly one physics step.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(0.02);
    }

    // A piston of length 4 from a fixed anchor to a free one that a steel beam to a second fixed
    // anchor keeps from falling: the piston is the triangle's only side that can change.
    PistonBehaviourScript* Triangle(float rate) {
        // Fixed anchors are marked true, so just the corner at (4, 0) can move, and it swings
        // about (4, -4) as the piston changes length.
        bridge = BuildBridge({{{{0, 0}, true}, {{4, 0}}, {{4, -4}, true}},
                              {{0, 1, Brush::BrushPiston}, {1, 2, Brush::BrushSegmentStrong}}});
        auto* piston = dynamic_cast<PistonBehaviourScript*>(bridge.piece(0));
        // The piece needs its start-up frame before SetRate, which places the handle and extender.
        Frames(1);
        piston->SetRate(rate);
        return piston;
    }

    static PistonSliderComponent* Handle(PistonBehaviourScript* p) { return p->pistonSlider.get(); }
    // The scale is signed: it is negative when the second length is shorter than the build length,
    // for example -2 at rate 0.5 on a piston of length 4.
    static float ExtenderLength(PistonBehaviourScript* p) { return p->extender->transform()->localScale().x; }

    Bridge bridge;
};

TEST_F(Pistons, HandlePositionGivesTheRateInHundredths) {
    PistonBehaviourScript* p = Triangle(1.0f);
    PistonSliderComponent* h = Handle(p);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->xMax, 4.0f);
    struct Case {
        float x, rate;
    };
    // The rate is 0.5 + |x| / xMax, held to 1.5 at most and kept in hundredths. So x = 1.332 gives
    // 0.5 + 0.333 = 0.833, stored as 0.83, and x = 0.0199 is too small a shift to leave 0.5. The
    // sign of x does not matter, so -4 gives the same 1.5 as 4.
    const Case cases[] = {{0.0f, 0.5f},   {2.0f, 1.0f},    {4.0f, 1.5f},  {-4.0f, 1.5f}, {-2.0f, 1.0f},
                          {1.332f, 0.83f}, {-1.332f, 0.83f}, {6.0f, 1.5f},  {0.04f, 0.51f}, {0.0199f, 0.5f}};
    for (const Case& c : cases) {
        h->transform()->SetLocalPosition({c.x, 0.0f, -12.0f});
        EXPECT_FLOAT_EQ(h->GetRate(), c.rate) << c.x;
    }
}

TEST_F(Pistons, SetRatePlacesHandleExtenderAndArrows) {
    PistonBehaviourScript* p = Triangle(1.0f);
    PistonSliderComponent* h = Handle(p);
    struct Case {
        float asked, rate, x, extender, leftArrow;
    };
    // Saved rates outside 0.5..1.5 are held to it; a rate that is not a number holds the length.
    const Case cases[] = {{0.5f, 0.5f, 0.0f, -2.0f, 1.0f},  {0.75f, 0.75f, 1.0f, -1.0f, 1.0f}, {1.0f, 1.0f, 2.0f, 0.0f, 1.0f},
                          {1.25f, 1.25f, 3.0f, 1.0f, -1.0f}, {1.5f, 1.5f, 4.0f, 2.0f, -1.0f},  {0.2f, 0.5f, 0.0f, -2.0f, 1.0f},
                          {7.0f, 1.5f, 4.0f, 2.0f, -1.0f},   {NAN, 1.0f, 2.0f, 0.0f, 1.0f}};
    // On a length of 4 the handle goes to (rate - 0.5) * 4 and the extender to (rate - 1) * 4:
    // rate 0.75 gives 1 and -1. The arrows mirror each other and turn round above rate 1, so 1
    // itself still has the contracting look. The saved rate is the held one, so asking for 7 saves
    // 1.5.
    for (const Case& c : cases) {
        p->SetRate(c.asked);
        EXPECT_FLOAT_EQ(p->GetRate(), c.rate) << c.asked;
        EXPECT_FLOAT_EQ(h->transform()->localPosition().x, c.x) << c.asked;
        EXPECT_EQ(h->transform()->localPosition().z, PistonBehaviourScript::kHandleZ);
        EXPECT_FLOAT_EQ(ExtenderLength(p), c.extender) << c.asked;
        EXPECT_EQ(h->leftArrowSprite->transform()->localScale().x, c.leftArrow) << c.asked;
        EXPECT_EQ(h->rightArrowSprite->transform()->localScale().x, -c.leftArrow) << c.asked;
        auto save = p->GetSaveParameters();
        ASSERT_TRUE(save.has_value());
        EXPECT_FLOAT_EQ(save->rate, c.rate);
        EXPECT_EQ(save->objectType, 4);
    }
}

TEST_F(Pistons, DraggingFollowsThePieceAndStopsAtItsRange) {
    // A piece turned by 90 degrees: dragging along it is dragging in y.
    bridge = BuildBridge({{{{0, 0}, true}, {{0, 4}, true}}, {{0, 1, Brush::BrushPiston}}});
    auto* p = dynamic_cast<PistonBehaviourScript*>(bridge.piece(0));
    Frames(1);
    PistonSliderComponent* h = Handle(p);
    // The pointer grabs the handle a little off its centre. That offset must be kept through the
    // drag, or the handle would jump by it on the first move.
    const Vector2 grab = h->transform()->position().xy() + Vector2{0.1f, 0.05f};
    h->StartDragWithOffset(grab);
    EXPECT_EQ(h->xMax, 4.0f);
    struct Case {
        Vector2 pointerDelta;
        float rate, x, extender;
    };
    // Deltas count from the grab point, not from the row before, and start at x = 2, the place of
    // rate 1. Movement across the piece is ignored, as the 0.3 shows. The handle stops at 4 and
    // -4. Below zero the rate uses the size of x while the extender follows its sign as x - 2: a
    // delta of -3 gives x = -1, rate 0.75 and extender -3.
    const Case cases[] = {
        {{0.0f, 0.0f}, 1.0f, 2.0f, 0.0f},    {{0.0f, 1.0f}, 1.25f, 3.0f, 1.0f},   {{0.3f, -1.0f}, 0.75f, 1.0f, -1.0f},
        {{0.0f, 9.0f}, 1.5f, 4.0f, 2.0f},    {{0.0f, -2.0f}, 0.5f, 0.0f, -2.0f},  {{0.0f, -6.0f}, 1.5f, -4.0f, -6.0f},
        {{0.0f, -60.0f}, 1.5f, -4.0f, -6.0f}, {{0.0f, -3.0f}, 0.75f, -1.0f, -3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(h->DraggedTo(grab + c.pointerDelta), c.rate) << c.pointerDelta.y;
        EXPECT_NEAR(h->transform()->localPosition().x, c.x, 1e-5f) << c.pointerDelta.y;
        EXPECT_EQ(h->transform()->localPosition().y, 0.0f);
        EXPECT_NEAR(ExtenderLength(p), c.extender, 1e-5f) << c.pointerDelta.y;
    }
}

TEST_F(Pistons, MovingAnAnchorKeepsTheRateOnlyWhenAsked) {
    PistonBehaviourScript* p = Triangle(0.75f);
    bridge.anchor(1)->SetNewPosition({5, 0}, true);
    EXPECT_FLOAT_EQ(p->GetRate(), 0.75f);
    // The handle's offset scales with the length: (0.75 - 0.5) * 5 = 1.25.
    EXPECT_FLOAT_EQ(Handle(p)->transform()->localPosition().x, 1.25f);
    EXPECT_FLOAT_EQ(p->meshObject->transform()->localScale().x, 5.0f);
    EXPECT_FLOAT_EQ(p->transform()->position().x, 2.5f);
    // Only refitted (a refused move put back): the handle stays, and its rate with it until the
    // next maintained move.
    bridge.anchor(1)->SetNewPosition({4, 0}, false);
    // On a length of 4, rate 0.75 belongs at x = 1, so 1.25 is left over from the longer piece.
    // The maintained move below puts the handle back from the kept rate.
    EXPECT_FLOAT_EQ(Handle(p)->transform()->localPosition().x, 1.25f);
    EXPECT_FLOAT_EQ(p->meshObject->transform()->localScale().x, 4.0f);
    bridge.anchor(1)->SetNewPosition({4, 0}, true);
    EXPECT_FLOAT_EQ(Handle(p)->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(p->GetRate(), 0.75f);
}

struct MoveRecord {
    std::vector<float> distanceBefore;  // anchor distance each physics step saw
    std::vector<float> speed;           // motor speed after the step
    // These three are indexes into the vectors above, and -1 means that the event did not occur.
    int slowStart = -1;
    int snapStep = -1;
    int endStep = -1;
};

// Runs physics steps until the move ends, recording what each step saw.
MoveRecord RunMove(PistonBehaviourScript* p, int maxSteps) {
    MoveRecord r;
    const float start = p->targetMotorSpeed;
    for (int i = 0; i < maxSteps && p->moveState != Move::Off; ++i) {
        // Read before the frame, because the step compares this distance with its thresholds; the
        // distance afterwards would be one step too late for the checks.
        r.distanceBefore.push_back(p->CurrentAnchorDistance());
        const bool sentBefore = p->attemptSnapSent;
        MainLoop::Instance().Frame(0.02);
        // The slider can be gone after a step, for instance when the piston breaks; its speed then
        // counts as 0.
        r.speed.push_back(p->sliderJoint ? p->sliderJoint->motor().motorSpeed : 0.0f);
        if (r.slowStart < 0 && r.speed.back() != start) r.slowStart = i;
        if (!sentBefore && p->attemptSnapSent) r.snapStep = i;
        if (p->moveState == Move::Off) r.endStep = i;
    }
    return r;
}

TEST_F(Pistons, RateHalfContractsToHalfLengthAndBack) {
    PistonBehaviourScript* p = Triangle(0.5f);
    StartRun();
    ASSERT_NE(p->sliderJoint.get(), nullptr);
    EXPECT_FLOAT_EQ(p->minLength, 2.0f);
    EXPECT_FLOAT_EQ(p->maxLength, 4.0f);
    EXPECT_FLOAT_EQ(p->motorSpeed, 0.6f);
    EXPECT_FALSE(p->invertCompression);
    // The stops lie a little outside the two lengths. A move ends once the distance has passed its
    // target, and a stop exactly at the target could keep it from getting there.
    EXPECT_EQ(p->sliderJoint->limits(), (JointTranslationLimits2D{2.0f - PistonBehaviourScript::kStopBeyondTarget,
                                                                 4.0f + PistonBehaviourScript::kStopBeyondTarget}));
    ASSERT_NE(p->tempDistanceJoint.get(), nullptr);
    EXPECT_NEAR(p->tempDistanceJoint->distance(), 4.0f, 1e-4f);

    EXPECT_EQ(p->ActivateDrawBridgePhase(), 1);
    EXPECT_EQ(p->moveState, Move::Compressing);
    EXPECT_TRUE(p->phase);
    EXPECT_FLOAT_EQ(p->targetMotorSpeed, -0.6f);
    EXPECT_TRUE(p->sliderJoint->useMotor());
    EXPECT_EQ(p->sliderJoint->motor().maxMotorTorque, 2500.0f);
    EXPECT_EQ(p->tempDistanceJoint.get(), nullptr);
    EXPECT_TRUE(SFXManager::Instance()->IsTrackingHydraulicFor(p->gameObject()));

    MoveRecord r = RunMove(p, 600);
    ASSERT_GE(r.endStep, 0) << "the move never ended";
    // Full speed until the last 30 % of the travel (below 2.6), then a hundredth slower each step
    // until 0.1 or less.
    ASSERT_GT(r.slowStart, 0);
    // The travel is 4 - 2 = 2, so its last 30 % is 0.6 and begins at 2.6. The step before must not
    // have seen less, which pins the exact step.
    EXPECT_LT(r.distanceBefore[r.slowStart], 2.6f);
    EXPECT_GE(r.distanceBefore[r.slowStart - 1], 2.6f);
    // Contraction has a negative speed, so slowing down adds 0.01 a step, from -0.6 to about -0.1
    // in some 50 steps. The final step is left out because the motor is switched off in it.
    for (int i = r.slowStart; i < static_cast<int>(r.speed.size()) - 1; ++i) {
        float expected = std::fabs(r.speed[i - 1]) > 0.1f ? r.speed[i - 1] + 0.01f : r.speed[i - 1];
        EXPECT_NEAR(r.speed[i], expected, 1e-5f) << i;
    }
    EXPECT_LE(std::fabs(r.speed[r.speed.size() - 2]), 0.1f);
    // The snap request once, below 2.05; the end below 2.
    ASSERT_GE(r.snapStep, 0);
    EXPECT_LT(r.distanceBefore[r.snapStep], 2.05f);
    EXPECT_GE(r.distanceBefore[r.snapStep - 1], 2.05f);
    EXPECT_LT(r.distanceBefore[r.endStep], 2.0f);
    // At a speed of 0.1 a step covers 0.1 * 0.02 = 0.002, so the target can't be overshot by much.
    EXPECT_GT(r.distanceBefore[r.endStep], 1.95f);

    // Stopped: motor off, held at the new length, the voice closed.
    EXPECT_FALSE(p->sliderJoint->useMotor());
    ASSERT_NE(p->tempDistanceJoint.get(), nullptr);
    EXPECT_NEAR(p->tempDistanceJoint->distance(), p->CurrentAnchorDistance(), 1e-4f);
    EXPECT_FALSE(SFXManager::Instance()->IsTrackingHydraulicFor(p->gameObject()));
    EXPECT_NEAR(p->GetCompletionRate(), 1.0f, 0.05f);
    // One second with the motor off: the distance joint alone has to hold the new length.
    Steps(50);
    EXPECT_NEAR(p->CurrentAnchorDistance(), 2.0f, 0.05f);

    // The second activation goes back to the build length, which is the upper limit.
    EXPECT_EQ(p->ActivateDrawBridgePhase(), 1);
    EXPECT_EQ(p->moveState, Move::Expanding);
    EXPECT_FALSE(p->phase);
    EXPECT_FLOAT_EQ(p->targetMotorSpeed, 0.6f);
    // Completion is measured toward the current target, so it starts again near 0 when the
    // direction turns.
    EXPECT_LT(p->GetCompletionRate(), 0.05f);
    float lastRate = p->GetCompletionRate();
    for (int i = 0; i < 600 && p->moveState != Move::Off; ++i) {
        Steps(1);
        if (p->moveState == Move::Off) break;
        // The small allowance is for solver jitter; apart from that, completion must not go
        // backwards.
        EXPECT_GE(p->GetCompletionRate(), lastRate - 1e-3f) << i;
        lastRate = p->GetCompletionRate();
    }
    EXPECT_EQ(p->moveState, Move::Off);
    EXPECT_GT(p->CurrentAnchorDistance(), 3.95f);
    EXPECT_GT(lastRate, 0.95f);
}

TEST_F(Pistons, RateOneAndAHalfExtendsFirst) {
    PistonBehaviourScript* p = Triangle(1.5f);
    StartRun();
    EXPECT_FLOAT_EQ(p->minLength, 4.0f);
    EXPECT_FLOAT_EQ(p->maxLength, 6.0f);
    EXPECT_TRUE(p->invertCompression);
    EXPECT_EQ(p->ActivateDrawBridgePhase(), 1);
    EXPECT_FLOAT_EQ(p->targetMotorSpeed, 0.6f);
    EXPECT_TRUE(p->MovingTowardUpperLimit());
    MoveRecord r = RunMove(p, 600);
    ASSERT_GE(r.endStep, 0);
    // The same distances mirrored at the upper end: 6 - 0.6 = 5.4 for slowing, 6 - 0.05 = 5.95 for
    // the snap, and an end beyond 6. The comparisons turn round with the direction.
    EXPECT_GT(r.distanceBefore[r.slowStart], 5.4f);
    EXPECT_LE(r.distanceBefore[r.slowStart - 1], 5.4f);
    EXPECT_GT(r.distanceBefore[r.snapStep], 5.95f);
    EXPECT_GT(r.distanceBefore[r.endStep], 6.0f);

    EXPECT_EQ(p->ActivateDrawBridgePhase(), 1);
    EXPECT_FLOAT_EQ(p->targetMotorSpeed, -0.6f);
    r = RunMove(p, 600);
    ASSERT_GE(r.endStep, 0);
    EXPECT_LT(r.distanceBefore[r.endStep], 4.0f);
}

TEST_F(Pistons, RateOneNeverMoves) {
    PistonBehaviourScript* p = Triangle(1.0f);
    StartRun();
    EXPECT_EQ(p->minLength, p->maxLength);
    // With equal lengths there is nowhere to go, so the call reports that no piston started. It
    // must leave the flag, the holding joint and the sound untouched, and zero travel counts as
    // complete.
    EXPECT_EQ(p->ActivateDrawBridgePhase(), 0);
    EXPECT_EQ(p->moveState, Move::Off);
    EXPECT_FALSE(p->phase);
    EXPECT_NE(p->tempDistanceJoint.get(), nullptr);
    EXPECT_FALSE(SFXManager::Instance()->IsTrackingHydraulicFor(p->gameObject()));
    EXPECT_EQ(p->GetCompletionRate(), 1.0f);
}

// Frames until every body of the scene sleeps (-1 when that takes over 10 s).
int FramesUntilAllAsleep() {
    for (int frame = 0; frame < 600; ++frame) {
        MainLoop::Instance().Frame(1.0 / 60.0);
        bool awake = false;
        for (Rigidbody2D* body : FindObjectsOfType<Rigidbody2D>()) awake = awake || body->IsAwake();
        // The result is an index, so 0 means that everything slept after the first frame.
        if (!awake) return frame;
    }
    return -1;
}

TEST_F(Pistons, AJoltedBridgeWithHydraulicsFallsAsleepLikeOneWithout) {
    // A road of three spans on two free anchors, each held up from below by a strut of the brush.
    auto settle = [this](Brush strut) {
        // Both struts are timed from the same clean engine state. The templates are registered
        // again after the resets and before the bridge is built, since building needs them.
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        PieceTemplates::RegisterAll();
        PistonAndSuspensionTemplates::RegisterAll();
        bridge = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}}, {{6, 0}, true}, {{2, -3}, true}, {{4, -3}, true}},
                              {{0, 1, Brush::BrushRoad}, {1, 2, Brush::BrushRoad}, {2, 3, Brush::BrushRoad},
                               {1, 4, strut}, {2, 5, strut}, {1, 5, Brush::BrushSegment}}});
        Frames(1);
        StartRun();
        // Bodies start a run asleep; a push sets the bridge swinging.
        for (Rigidbody2D* body : FindObjectsOfType<Rigidbody2D>()) {
            // The body is woken first so that the push acts on it at once; without a push there
            // would be nothing to settle.
            body->WakeUp();
            body->AddForce({0.0f, -50.0f});
        }
        return FramesUntilAllAsleep();
    };
    const int steel = settle(Brush::BrushSegmentStrong);
    ASSERT_GE(steel, 0);
    const int hydraulic = settle(Brush::BrushPiston);
    ASSERT_GE(hydraulic, 0) << "a bridge with hydraulics never fell asleep";
    // Ten frames, a sixth of a second, is the slack allowed over the steel bridge.
    EXPECT_LE(hydraulic, steel + 10);
    // At rest each piece still sits on its ends.
    for (size_t i : {3u, 4u}) {
        auto* p = dynamic_cast<PistonBehaviourScript*>(bridge.piece(i));
        ASSERT_NE(p, nullptr);
        const Vector3 mid = (p->simulationAnchorA->transform()->position() + p->simulationAnchorB->transform()->position()) / 2.0f;
        // A piston may stop following its ends within a small tolerance, which lets it sleep; this
        // bounds how far off it can come to rest.
        EXPECT_LE(Vector2::Distance(p->transform()->position().xy(), mid.xy()), 2.0f * PistonBehaviourScript::kFollowTolerance);
    }
}

TEST_F(Pistons, StopReturnsTheBuildState) {
    PistonBehaviourScript* p = Triangle(0.5f);
    StartRun();
    p->ActivateDrawBridgePhase();
    // 60 steps are 1.2 s, or about 0.72 of the 2 units of travel at speed 0.6, so the stop comes
    // in mid-move.
    Steps(60);
    ASSERT_EQ(p->moveState, Move::Compressing);
    world()->StopSimulation();
    EXPECT_EQ(p->moveState, Move::Off);
    EXPECT_FALSE(p->phase);
    EXPECT_FALSE(p->isSimulating);
    for (const auto* h : {&p->dummyObjectA, &p->dummyObjectB}) EXPECT_EQ(h->get(), nullptr);
    EXPECT_EQ(p->sliderJoint.get(), nullptr);
    EXPECT_EQ(p->tempDistanceJoint.get(), nullptr);
    EXPECT_FALSE(SFXManager::Instance()->IsTrackingHydraulicFor(p->gameObject()));
    EXPECT_FALSE(p->pinionA->activeSelf());
    EXPECT_FLOAT_EQ(p->meshObject->transform()->localScale().x, 4.0f);
    EXPECT_NEAR(p->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p->GetRate(), 0.5f);
}

TEST_F(Pistons, BrokenMidMoveIsSwitchedOffWithoutNewJoints) {
    PistonBehaviourScript* p = Triangle(0.5f);
    StartRun();
    p->ActivateDrawBridgePhase();
    Steps(20);
    p->ForceBreak();
    EXPECT_TRUE(p->isBroken);
    EXPECT_FALSE(SFXManager::Instance()->IsTrackingHydraulicFor(p->gameObject()));
    EXPECT_EQ(p->sliderJoint.get(), nullptr);
    EXPECT_EQ(p->dummyObjectA.get(), nullptr);
    // Breaking removes the joints and closes the sound but leaves moveState as it was. Switching
    // off is a separate call, which must not add to a broken piston the holding joint that a whole
    // one gets.
    EXPECT_EQ(p->moveState, Move::Compressing);

    vz::LogCapture cap;
    p->ForceDrawBridgeOff();
    EXPECT_EQ(p->moveState, Move::Off);
    EXPECT_EQ(p->tempDistanceJoint.get(), nullptr);
    EXPECT_EQ(cap.Count(vz::LogLevel::Error), 0u);
    EXPECT_EQ(p->ActivateDrawBridgePhase(), 0);
    EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, "There is no slider joint."));
    Steps(5);
}

TEST_F(Pistons, BrokenColourAndFilterLine) {
    PistonBehaviourScript* p = Triangle(1.0f);
    const Color c = p->GetBrokenColor();
    EXPECT_FLOAT_EQ(c.r, 100.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 120.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 110.0f / 255.0f);
    EXPECT_EQ(c.a, 1.0f);
    ASSERT_NE(p->filterLine.get(), nullptr);
    EXPECT_FALSE(p->filterLine->activeSelf());
    p->SetFilterLineVisible(true);
    EXPECT_TRUE(p->filterLine->activeSelf());
    // Two rails along the piece, in front of it, dashed until selected.
    auto* line = p->filterLine->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Discrete lines join points in pairs, so four points make the two separate rails.
    ASSERT_EQ(line->pointCount(), 4);
    EXPECT_EQ(line->lineType(), LineType::Discrete);
    EXPECT_NE(line->texture(), nullptr);
    p->SetFilterLineSelected(true);
    EXPECT_EQ(line->texture(), nullptr);
    EXPECT_EQ(line->color(), Color::yellow());
    p->SetFilterLineSelected(false);
    EXPECT_NE(line->texture(), nullptr);
}

}  // namespace
}  // namespace vz::game::testing
