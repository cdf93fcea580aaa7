/*
 * Pins down when a distance piece breaks and what force it reports: under a growing pull, by
 * stretch, in compression and in god mode. The tests join a fixed and a free anchor by one piece,
 * start a run, wake the free anchor's body, and then load or move it while stepping physics. Cases
 * share one test body, so each ends with TearDown and then SetUp; that order leaves a fresh engine
 * for the next case and a set-up one for the framework's own closing TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DistancePiecesFixture.h"
#include "core/ParameterManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// The breaking force, in newtons, is what the piece made by the brush must hold as its
// breakingPoint.
struct Material {
    const char* name;
    Brush brush;
    float breakingForce;
};

const Material kMaterials[] = {
    {"wood", Brush::BrushSegment, 800.0f},
    {"steel", Brush::BrushSegmentStrong, 2000.0f},
    {"rope", Brush::BrushRope, 1200.0f},
    {"cable", Brush::BrushCableStrong, 2200.0f},
};

constexpr float kLength = 1.5f;

class DistancePiecesBreakTest : public DistancePiecesTest {
protected:
    // A fixed anchor with a free one hanging kLength below it on one piece, in a run.
    Bridge Hang(Brush brush) {
        Bridge b = BuildBridge({{{{0.0f, 3.0f}, true}, {{0.0f, 3.0f - kLength}}}, {{0, 1, brush}}});
        StartRun();
        Body(b.anchor(1))->WakeUp();
        return b;
    }
};

TEST_F(DistancePiecesBreakTest, BreaksAtTheFirstStepWhoseForceExceedsTheMaterialsBreakingForce) {
    for (const Material& m : kMaterials) {
        SCOPED_TRACE(m.name);
        Bridge b = Hang(m.brush);
        BaseConnectingPiece* piece = b.piece(0);
        ASSERT_NE(Joint(piece), nullptr);
        EXPECT_FLOAT_EQ(piece->breakingPoint, m.breakingForce);
        int breaks = 0;
        Messenger::AddListener(StaticStrings::JointBroken, [&] { ++breaks; });
        // A slowly growing pull, so the measured force passes the limit by a little in one step.
        StepForce::On(Body(b.anchor(1)), [](int step) { return Vector2{0.0f, -4.0f * static_cast<float>(step)}; });

        float lastUnbroken = 0.0f;
        int step = 0;
        // 1000 steps are ample: the pull would reach 3996 N, and the strongest material gives way
        // at 2200.
        for (; step < 1000 && !piece->isBroken; ++step) {
            float before = piece->maxStressPerceived;
            Steps(1);
            if (!piece->isBroken) {
                ASSERT_LE(piece->maxStressPerceived, m.breakingForce);
                lastUnbroken = piece->maxStressPerceived;
            } else {
                // The maximum before this step was still within the limit, so the break comes with
                // the first excess and not a step late.
                EXPECT_LE(before, m.breakingForce);
            }
        }
        ASSERT_TRUE(piece->isBroken);
        // The breaking step's force is the one reported, just above the limit.
        EXPECT_GT(piece->maxStressPerceived, m.breakingForce);
        EXPECT_LT(piece->maxStressPerceived, m.breakingForce * 1.02f);
        EXPECT_FLOAT_EQ(world()->maxStress, piece->maxStressPerceived);
        // Closes in on the limit from below as well: for wood, the last unbroken force is above
        // 784 N and the breaking one below 816 N, while a step adds 4 N.
        EXPECT_GT(lastUnbroken, m.breakingForce * 0.98f);
        EXPECT_EQ(Joint(piece), nullptr);
        EXPECT_EQ(breaks, 1);
        // The pull grew by 4 N a step on top of the anchor's weight: the joint's force is in newtons.
        float pull = 4.0f * static_cast<float>(step - 2) + 9.81f;
        // After N steps the last load applied is 4 × (N - 1), but the piece reads the joint's
        // reaction from the solve before, under 4 × (N - 2). Wood first passes 800 at N = 200: 4 ×
        // 198 + 9.81 = 801.81.
        EXPECT_NEAR(piece->maxStressPerceived, pull, m.breakingForce * 0.02f);
        TearDown();
        SetUp();
    }
}

TEST_F(DistancePiecesBreakTest, StretchPastOnePercentBreaksWithForceZero) {
    struct Case {
        Brush brush;
        float stretch;
        bool breaks;
    };
    // Brackets the one percent from both sides: at 1.009 the anchor is 1.5135 from its support and
    // the piece holds, at 1.011 it is 1.5165 away and the piece breaks.
    const Case cases[] = {
        {Brush::BrushSegment, 1.0f, false},    {Brush::BrushSegment, 1.009f, false},
        {Brush::BrushSegment, 1.011f, true},   {Brush::BrushSegment, 1.05f, true},
        {Brush::BrushCableStrong, 1.009f, false}, {Brush::BrushCableStrong, 1.011f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.brush) << " x" << c.stretch);
        Bridge b = Hang(c.brush);
        BaseConnectingPiece* piece = b.piece(0);
        Steps(2);
        ASSERT_FALSE(piece->isBroken);
        MoveTo(b.anchor(1), {0.0f, 3.0f - kLength * c.stretch});
        Steps(1);
        EXPECT_EQ(piece->isBroken, c.breaks);
        // -1 stands for no break reported; 0 is a break by stretch, which carries no force.
        EXPECT_EQ(world()->maxStress, c.breaks ? 0.0f : -1.0f);
        TearDown();
        SetUp();
    }
}

TEST_F(DistancePiecesBreakTest, RopeAndCableCarryNothingInCompressionWhileWoodAndSteelPushBack) {
    struct Case {
        Brush brush;
        bool tensionOnly;
    };
    const Case cases[] = {{Brush::BrushSegment, false},
                          {Brush::BrushSegmentStrong, false},
                          {Brush::BrushRope, true},
                          {Brush::BrushCableStrong, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.brush));
        // The free anchor stands on top of the piece: its weight presses the piece together.
        Bridge b = BuildBridge({{{{0.0f, 0.0f}, true}, {{0.0f, 1.0f}}}, {{0, 1, c.brush}}});
        StartRun();
        Body(b.anchor(1))->WakeUp();
        BaseConnectingPiece* piece = b.piece(0);
        EXPECT_EQ(Joint(piece)->maxDistanceOnly(), c.tensionOnly);
        Steps(20);
        float height = b.anchor(1)->transform()->position().y;
        if (c.tensionOnly) {
            // Unsupported, the anchor falls for 0.4 s, about 0.8, and so ends near 0.2.
            EXPECT_LT(height, 0.5f);
            EXPECT_LT(piece->maxStressPerceived, 1e-3f);
            // The stress reported has kMinStress as its floor, so a slack piece gives that and not
            // zero.
            EXPECT_FLOAT_EQ(world()->highestStress, BaseDistancePiece::kMinStress);
        } else {
            EXPECT_NEAR(height, 1.0f, 1e-3f);
            EXPECT_NEAR(piece->maxStressPerceived, 9.81f, 0.5f);
        }
        EXPECT_FALSE(piece->isBroken);
        TearDown();
        SetUp();
    }
}

TEST_F(DistancePiecesBreakTest, GodModeNeverBreaksAndReportsNothing) {
    for (const Material& m : kMaterials) {
        SCOPED_TRACE(m.name);
        ParameterManager::Instance()->SetGodMode(true);
        Bridge b = Hang(m.brush);
        BaseConnectingPiece* piece = b.piece(0);
        EXPECT_TRUE(piece->unbreakable);
        piece->ShowStressColor();
        // Tries three ways to break the piece in turn: a pull over twice the strongest limit, a
        // stretch of 50 percent and a direct ForceBreak.
        StepForce::On(Body(b.anchor(1)), [](int) { return Vector2{0.0f, -5000.0f}; });
        Steps(50);
        MoveTo(b.anchor(1), {0.0f, 3.0f - kLength * 1.5f});
        Steps(5);
        piece->ForceBreak();
        EXPECT_FALSE(piece->isBroken);
        EXPECT_NE(Joint(piece), nullptr);
        EXPECT_EQ(piece->maxStressPerceived, 0.0f);
        EXPECT_EQ(piece->prevStressValue, BaseDistancePiece::kMinStress);
        // Zero, and not kMinStress as for a slack rope: an unbreakable piece sends the world no
        // stress.
        EXPECT_EQ(world()->highestStress, 0.0f);
        EXPECT_EQ(world()->maxStress, -1.0f);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace vz::game::testing
