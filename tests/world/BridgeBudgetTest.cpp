/*
 * Checks what building a bridge costs and when money or piece counts stop it, by calling the
 * world's pricing, affordability and triangulation methods directly. The prices of the pieces add
 * up in budgetSpent, which affordability compares with one and a half times budgetAvailable, while
 * the piece counts come from the level parameters. What the player would be told is read back from
 * the recording feedback. Tests that lay pieces with Connect run a frame before they read the
 * total.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "BridgeEditingFixture.h"
#include "core/SettingsManager.h"
#include "world/BridgeBudget.h"

namespace vz::game::testing {
namespace {

using Type = BaseGamePiece::ObjectType;

// The rows imply 180 a metre for wood, 200 for road, 750 for a piston and 260 for a suspension.
// The product is cut, not rounded: 1.999 m of wood is 359.82 and costs 359. The delete, suspension
// segment and count brushes cost 0, and a huge length stops at the largest int32_t.
TEST_F(BridgeEditing, PricesTruncateEachPieceOnItsOwn) {
    struct Row {
        Brush brush;
        float length;
        int32_t cost;
    };
    const std::vector<Row> rows = {
        {Brush::BrushSegment, 1.999f, 359},  {Brush::BrushPiston, 0.75f, 562},   {Brush::BrushRoad, 1.15f, 230},
        {Brush::BrushSuspension, 2.5f, 650}, {Brush::BrushDelete, 3.0f, 0},      {Brush::BrushSuspensionSegment, 1.0f, 0},
        {Brush::BrushCount, 1.0f, 0},        {Brush::BrushPiston, 1e9f, std::numeric_limits<int32_t>::max()},
    };
    for (const Row& r : rows) EXPECT_EQ(WorldBehaviourScript::GetCostFor(r.brush, r.length), r.cost) << r.length;

    // Two real hydraulic pieces of 0.75 m cost 562 + 562, not 1125.
    GameObject* a = Anchor({0, 0}, true);
    Connect(a, Anchor({0.75f, 0}), Brush::BrushPiston);
    Connect(a, Anchor({0, 0.75f}), Brush::BrushPiston);
    Frames(1);
    EXPECT_EQ(world()->CalculateTotalSpentMoney(), 1124);
    // The running total must agree with the recount.
    EXPECT_EQ(world()->budgetSpent, 1124);
}

TEST_F(BridgeEditing, TotalsPastTheThirtyTwoBitRangeSaturate) {
    GameObject* a = Anchor({0, 0}, true);
    for (int i = 0; i < 3; ++i) Connect(a, Anchor({1.0f + i, 1}), Brush::BrushPiston);
    Frames(1);
    // Each piston alone now costs 1.5 billion and fits in 32 bits, but the three come to 4.5
    // billion, so it is the summing that has to clamp.
    for (GameObject* go : world()->GetAllConnectingObjects()) go->GetComponent<BaseConnectingPiece>()->startingDistance = 2e6f;
    EXPECT_EQ(world()->CalculateTotalSpentMoney(), std::numeric_limits<int32_t>::max());
    // A running total near the top neither wraps nor lets a piece through on a budget.
    params->budgetAvailable = 1000;
    world()->budgetAvailable = 1000;
    world()->budgetSpent = std::numeric_limits<int32_t>::max() - 10;
    // Added in 32 bits, the road's 200 would wrap the total to a negative number, which lies under
    // the limit of 1500 and would pass.
    EXPECT_FALSE(world()->CanAfford(Brush::BrushRoad, 1.0f));
    EXPECT_EQ(BridgeBudget::Limit(std::numeric_limits<int32_t>::max()), static_cast<float>(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(BridgeBudget::Limit(10000), 15000.0f);
    EXPECT_EQ(BridgeBudget::Limit(100000000), 150000000.0f);  // 50 x B does not overflow
}

TEST_F(BridgeEditing, AffordingAgainstTheLimit) {
    WorldBehaviourScript* w = world();
    w->budgetAvailable = 10000;
    w->budgetSpent = 14800;
    EXPECT_TRUE(w->CanAfford(Brush::BrushRoad, 1.0f));  // 15000 exactly is allowed
    EXPECT_TRUE(feedback->boxes.empty());
    // 1.01 m of road costs 202 and would bring the total to 15002.
    EXPECT_FALSE(w->CanAfford(Brush::BrushRoad, 1.01f));
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"Out of money!"});
    // A tutorial affords everything, money and counts alike.
    params->numRoads = 0;
    feedback->tutorialActive = true;
    EXPECT_TRUE(w->CanAfford(Brush::BrushRoad, 5.0f));
    feedback->tutorialActive = false;
    // No budget: no money check, but counts still apply; an arc under 2 is refused silently.
    w->budgetAvailable = 0;
    feedback->boxes.clear();
    // This wood would cost 9000, but with a budget of 0 the price is not looked at.
    EXPECT_TRUE(w->CanAfford(Brush::BrushSegment, 50.0f));
    EXPECT_FALSE(w->CanAfford(Brush::BrushSuspension, 1.99f));
    EXPECT_TRUE(feedback->boxes.empty());
    // numRoads is still 0 from the tutorial part, so here the count refuses the road and the box
    // names the material.
    EXPECT_FALSE(w->CanAfford(Brush::BrushRoad, 1.0f));
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"CantCreateAnymoreX: Road"});
}

TEST_F(BridgeEditing, WoodIsCountedApartFromSteel) {
    WorldBehaviourScript* w = world();
    params->numSegments = 3;
    params->numSegmentsStrong = 1;
    params->numRopes = 0;
    GameObject* a = Anchor({0, 0}, true);
    for (int i = 0; i < 3; ++i) {
        // Asked before each piece is laid, so the third call still finds one left.
        ASSERT_TRUE(w->CanAfford(Brush::BrushSegment, 1.0f));
        Connect(a, Anchor({1.0f, static_cast<float>(i)}), Brush::BrushSegment);
    }
    EXPECT_EQ(feedback->notices.back(), "Wood Available: 0");
    EXPECT_FALSE(w->CanAfford(Brush::BrushSegment, 1.0f));
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"CantCreateAnymoreX: Wood"});
    EXPECT_TRUE(w->CanAfford(Brush::BrushSegmentStrong, 1.0f));
    EXPECT_EQ(w->AmountLeftForResource(Brush::BrushSegment), 0);
    EXPECT_EQ(w->AmountLeftForResource(Brush::BrushSegmentStrong), 1);
    EXPECT_EQ(w->AmountLeftForResource(Brush::BrushRoad), 99);
    EXPECT_FALSE(w->IsResourceAvailable(Brush::BrushRope));
    EXPECT_TRUE(w->IsResourceAvailable(Brush::BrushRoad));  // 99 is offered, unlimited
    EXPECT_FALSE(w->IsResourceLimited(Brush::BrushRoad));
    // Exactly 0 left is not over-resourced; it takes a negative remainder.
    EXPECT_FALSE(w->AreWeOverResourced());
    // A loaded bridge over the count: below 0 left, over-resourced; unlimited materials lift it.
    params->numSegments = 2;
    // 2 allowed less 3 laid.
    EXPECT_EQ(w->AmountLeftForResource(Brush::BrushSegment), -1);
    EXPECT_TRUE(w->AreWeOverResourced());
    w->unlimitedMaterials = true;
    EXPECT_FALSE(w->AreWeOverResourced());
    EXPECT_TRUE(w->IsResourceAvailable(Brush::BrushRope));

    // The counters: a badge per limited brush with used and budgeted.
    w->unlimitedMaterials = false;
    feedback->badges.clear();
    w->UpdateResourceLimitUI();
    ASSERT_EQ(feedback->badges.size(), 3u);  // wood, steel and rope (0 is limited, not available)
    EXPECT_EQ(feedback->badges[0].brush, Brush::BrushSegment);
    // The used number may pass the budgeted one; the badge carries both as they are.
    EXPECT_EQ(feedback->badges[0].used, 3);
    EXPECT_EQ(feedback->badges[0].budgeted, 2);
}

TEST_F(BridgeEditing, SubmissionChecks) {
    WorldBehaviourScript* w = world();
    EXPECT_TRUE(w->IsBridgeEmpty());
    GameObject* a = Anchor({0, 0}, true);
    // A single fixed anchor with no piece on it already makes the bridge non-empty.
    EXPECT_FALSE(w->IsBridgeEmpty());
    params->budgetAvailable = 1000;
    Connect(a, Anchor({2.02f, 0}), Brush::BrushSegment);  // 363
    Connect(a, Anchor({0, 2.02f}), Brush::BrushSegment);
    Connect(a, Anchor({-2.02f, 0}), Brush::BrushSegment);  // 1089 in all: 109 %
    Frames(1);
    // 1089 is over the plain 1000, though under the 1500 where drawing would stop: this check does
    // not grant the extra half.
    EXPECT_TRUE(w->AreWeOverBudget());
    w->SetBudgetAvailable(0);  // the modifier plays no part
    EXPECT_TRUE(w->AreWeOverBudget());
    // The total comes from the level parameters, so clearing the world's own budget leaves it at
    // 1000.
    EXPECT_EQ(w->GetTotalBudgetAvailable(), 1000);
    EXPECT_EQ(feedback->budgetLine.back(), 0);
    EXPECT_EQ(feedback->spentLine.back(), 1089);
}

TEST_F(BridgeEditing, TriangulationNearTheLimitStopsAtIt) {
    WorldBehaviourScript* w = world();
    SettingsManager::Instance()->autoTriangulateEnabled = true;
    // Room for the drawn piece and one more of 180, not two.
    w->budgetAvailable = 400;  // limit 600
    w->budgetSpent = 0;
    std::vector<GameObject*> around;
    // All three lie exactly 1 from {1, 0}, where the new anchor lands, so each further piece costs
    // 180 as well.
    for (Vector2 p : {Vector2{1, 1}, Vector2{2, 0}, Vector2{1, -1}}) around.push_back(Anchor(p, true));
    GameObject* s = Anchor({0, 0}, true);
    w->selectedAnchor = s;
    w->brushType = Brush::BrushSegment;
    w->drawingMaxLength = 2.03f;
    GameObject* reached = w->AttemptToCreateAnchorAndConnect(nullptr, {1, 0}, {1, 0});
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(w->budgetSpent, 180);
    // The running total climbs from 180 to 360 and 540; the third neighbour would make it 720 and
    // brings the money box instead.
    w->AutoTriangulate(reached, Brush::BrushSegment);
    EXPECT_EQ(w->GetAllConnectingObjects().size(), 3u);  // 3 x 180 = 540; a fourth would pass 600
    EXPECT_LE(w->budgetSpent, 600);
    EXPECT_EQ(feedback->boxes.back(), "Out of money!");
    Frames(1);
    // The total kept up while drawing must equal a full recount of the pieces.
    EXPECT_EQ(w->budgetSpent, w->CalculateTotalSpentMoney());
}

}  // namespace
}  // namespace vz::game::testing
