#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "DistancePiecesFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// A symmetric three-panel Warren truss between two fixed anchors B0 and B3: bottom nodes B0..B3 two
// apart, top nodes T0..T2 above the middles of the panels. Its middle bottom panel is left open: with
// both ends fixed a closed bottom chord would be one member too many, and the split of force along it
// would be the solver's choice rather than the statics'.
constexpr float kHeight = 1.5f;
const std::array<Vector2, 7> kNodes{{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {1, kHeight}, {3, kHeight}, {5, kHeight}}};
enum Node { B0, B1, B2, B3, T0, T1, T2 };
const BridgePlan::Piece kMembers[] = {
    {B0, B1, Brush::BrushSegment}, {B2, B3, Brush::BrushSegment},       {B0, T0, Brush::BrushSegment},
    {T0, B1, Brush::BrushSegment}, {B1, T1, Brush::BrushSegment},       {T1, B2, Brush::BrushSegment},
    {B2, T2, Brush::BrushSegment}, {T2, B3, Brush::BrushSegment},       {T0, T1, Brush::BrushSegmentStrong},
    {T1, T2, Brush::BrushSegmentStrong},
};
constexpr size_t kMemberCount = std::size(kMembers);
constexpr float kLoad = 450.0f;
const Node kFree[] = {B1, B2, T0, T1, T2};

BridgePlan Truss() {
    BridgePlan plan;
    for (int i = 0; i < 7; ++i) plan.anchors.push_back({kNodes[static_cast<size_t>(i)], i == B0 || i == B3});
    plan.pieces.assign(std::begin(kMembers), std::end(kMembers));
    return plan;
}

// The method of joints: at every free node the member forces balance the node's weight and load.
// Solved as one linear system (10 equations, 10 member forces; tension positive).
std::array<double, kMemberCount> MethodOfJoints(double nodeWeight) {
    constexpr size_t n = kMemberCount;
    std::array<std::array<double, n + 1>, n> m{};
    for (size_t row = 0; row < 5; ++row) {
        Node node = kFree[row];
        for (size_t j = 0; j < n; ++j) {
            int a = kMembers[j].a, b = kMembers[j].b;
            if (a != node && b != node) continue;
            Vector2 other = kNodes[static_cast<size_t>(a == node ? b : a)];
            Vector2 self = kNodes[static_cast<size_t>(node)];
            Vector2 u = (other - self).normalized();
            m[2 * row][j] = u.x;
            m[2 * row + 1][j] = u.y;
        }
        double load = nodeWeight + (node == T1 ? kLoad : 0.0);
        m[2 * row + 1][n] = load;  // sum of member pulls = -external force (0, -load)
    }
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        std::swap(m[col], m[pivot]);
        for (size_t r = 0; r < n; ++r) {
            if (r == col) continue;
            double f = m[r][col] / m[col][col];
            for (size_t c = col; c <= n; ++c) m[r][c] -= f * m[col][c];
        }
    }
    std::array<double, n> forces{};
    for (size_t j = 0; j < n; ++j) forces[j] = m[j][n] / m[j][j];
    return forces;
}

class DistancePiecesStaticsTest : public DistancePiecesTest {
protected:
    Bridge LoadedTruss() {
        Bridge b = BuildBridge(Truss());
        StartRun();
        for (Node node : kFree) Body(b.anchor(node))->WakeUp();
        StepForce::On(Body(b.anchor(T1)), [](int) { return Vector2{0.0f, -kLoad}; });
        for (size_t j = 0; j < kMemberCount; ++j) b.piece(j)->ShowStressColor();
        return b;
    }
};

TEST_F(DistancePiecesStaticsTest, SettledTrussCarriesTheMethodOfJointsForcesAndReportsThemAsStress) {
    Bridge b = LoadedTruss();
    const double weight = Body(b.anchor(B1))->mass() * -Physics2D::gravity().y;
    std::array<double, kMemberCount> expected = MethodOfJoints(weight);
    Steps(250);
    std::array<double, kMemberCount> mean{};
    constexpr int kSamples = 50;
    for (int s = 0; s < kSamples; ++s) {
        std::array<float, kMemberCount> force{};
        for (size_t j = 0; j < kMemberCount; ++j) force[j] = Joint(b.piece(j))->reactionForce().magnitude();
        Steps(1);
        float highest = 0.0f;
        for (size_t j = 0; j < kMemberCount; ++j) {
            BaseConnectingPiece* piece = b.piece(j);
            ASSERT_FALSE(piece->isBroken) << j;
            // The stress shown is the force the piece read this step over its breaking force.
            float stress = Mathf::Clamp(force[j] / piece->breakingPoint, BaseDistancePiece::kMinStress, 1.0f);
            EXPECT_FLOAT_EQ(piece->prevStressValue, stress) << j;
            highest = std::fmax(highest, stress);
            mean[j] += force[j] / static_cast<double>(kSamples);
        }
        EXPECT_FLOAT_EQ(world()->highestStress, highest);
    }
    for (size_t j = 0; j < kMemberCount; ++j) {
        SCOPED_TRACE(j);
        BaseConnectingPiece* piece = b.piece(j);
        double statics = std::fabs(expected[j]);
        EXPECT_NEAR(mean[j], statics, 0.05 * statics);
        EXPECT_LT(statics, piece->breakingPoint);
        EXPECT_GT(statics / piece->breakingPoint, BaseDistancePiece::kMinStress);
        EXPECT_NEAR(piece->prevStressValue, statics / piece->breakingPoint, 0.05 * statics / piece->breakingPoint);
    }
    // The loaded top chord pushes, as a truss under load does.
    EXPECT_LT(expected[8], 0.0);
}

TEST_F(DistancePiecesStaticsTest, StressIsTheSameFromRunToRun) {
    auto record = [&](const Bridge& b) {
        std::vector<float> stresses;
        for (int s = 0; s < 120; ++s) {
            Steps(1);
            for (size_t j = 0; j < kMemberCount; ++j) stresses.push_back(b.piece(j)->prevStressValue);
        }
        return stresses;
    };
    Bridge first = LoadedTruss();
    std::vector<float> run1 = record(first);

    // Stopped, reset and started again in the same world.
    world()->StopSimulation();
    for (StepForce* load : FindObjectsOfType<StepForce>()) Destroy(load->gameObject());
    Steps(20);
    StartRun();
    for (Node node : kFree) Body(first.anchor(node))->WakeUp();
    StepForce::On(Body(first.anchor(T1)), [](int) { return Vector2{0.0f, -kLoad}; });
    for (size_t j = 0; j < kMemberCount; ++j) first.piece(j)->ShowStressColor();
    std::vector<float> run2 = record(first);

    // A fresh engine with the same bridge.
    TearDown();
    SetUp();
    std::vector<float> run3 = record(LoadedTruss());

    ASSERT_EQ(run1.size(), run2.size());
    EXPECT_EQ(run1, run2);
    EXPECT_EQ(run1, run3);
    EXPECT_GT(*std::max_element(run1.begin(), run1.end()), 0.1f);
}

}  // namespace
}  // namespace vz::game::testing
