/*
 * Checks lessons that restrict what may be built, or that wait for the player to build, undo or
 * select something, against a world with anchors and pieces. A restriction acts twice: Allowed
 * asks it before drawing, and after a piece is built it may be taken back, which seam->rejections
 * counts and Joined reveals. Draw builds even what Allowed refuses, so the second check can be
 * observed on its own. Begin puts one more step behind the lesson, so a shown step of 0 means the
 * lesson is still waiting and 1 means it has ended.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "pieces/BaseConnectingPiece.h"
#include "tutorial/TutorialEventForceCreationType.h"
#include "tutorial/TutorialEventRestrictAnchorPositions.h"
#include "tutorial/TutorialEventRestrictSuspensionAnchors.h"
#include "tutorial/TutorialEventWaitForBrushSelection.h"
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchorPoints.h"
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchors.h"
#include "tutorial/TutorialEventWaitForMultiRoadConnectionBetweenAnchors.h"
#include "tutorial/TutorialEventWaitForSelection.h"
#include "tutorial/TutorialEventWaitForUndo.h"
#include "tutorial/TutorialWorldFixture.h"

namespace vz::game {
namespace {

using testing::ProbeEvent;
using Strings = std::vector<std::string>;
using Type = BaseGamePiece::ObjectType;

class TutorialRestriction : public testing::TutorialWorldTest {
protected:
    // What the world answers before drawing with that brush: it asks with its current brush.
    bool Allowed(Vector2 from, Vector2 to, Brush brush) {
        world()->brushType = brush;
        return world()->CanConnectPoints(from, to, brush, false);
    }
    // Shows the first step of what the test laid out.
    void Begin() {
        // Call Begin after the lesson's step is laid out, because steps run in the order they are
        // created. Without this extra step, finishing the lesson would end the tutorial and the
        // index would go back to 0.
        Event<ProbeEvent>(Step());  // the step after the lesson
        manager->StartTutorial();
    }
};

TEST_F(TutorialRestriction, ForceCreationTypeKeepsRoadsOnItsLineAndOfItsLength) {
    auto* force = Event<TutorialEventForceCreationType>(Step());
    // With x released, only the y of constrainPosition binds: roads must lie on y = 3, and its x
    // of 0 plays no part.
    force->constrainX = false;
    force->constrainPosition = {0, 3};
    Begin();

    struct Row {
        const char* name;
        Vector2 from, to;
        Brush brush;
        bool allowedBeforeDrawing;
        bool kept;
        std::string log;  // what a taken-back piece writes
    };
    // Each refused row breaks one rule. Ends at y 3 and 3.25 have their middle at 3.125, which the
    // log shows as 3.12. From x 1 to x 2.5 the road is 1.5 long, below the minimum of 2. The last
    // row has the position and length of the first and differs only in its brush.
    const std::vector<Row> rows{
        {"on the line", {1, 3}, {4, 3}, Brush::BrushRoad, true, true, ""},
        {"one end off the line", {1, 3}, {4, 3.25f}, Brush::BrushRoad, false, false, "bad y 3.12"},
        {"too short", {1, 3}, {2.5f, 3}, Brush::BrushRoad, false, false, "bad length: 1.5 < 2"},
        {"another material", {1, 3}, {4, 3}, Brush::BrushSegmentStrong, false, false, "go null?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Allowed(row.from, row.to, row.brush), row.allowedBeforeDrawing);
        // Built all the same, as with constraints off.
        LogCapture log;
        // The count runs on across the rows, so each row compares the difference: 0 for a kept
        // piece, 1 for one taken back.
        const int rejectionsBefore = seam->rejections;
        GameObject* a = Anchor(row.from);
        GameObject* b = Anchor(row.to);
        Draw(a, b, row.brush);
        EXPECT_EQ(Joined(a, b), row.kept);
        EXPECT_EQ(seam->rejections - rejectionsBefore, row.kept ? 0 : 1);
        if (!row.log.empty()) {
            EXPECT_TRUE(log.Contains(row.log)) << row.log;
        }
    }
    // Of the four pieces only the first row's road was kept and counted, and one is not enough to
    // end this lesson.
    EXPECT_EQ(force->counter, 1);
    EXPECT_EQ(ShownStep(), 0);
}

TEST_F(TutorialRestriction, RejectionWhileUndoIsRefusedLeavesThePiece) {
    auto* force = Event<TutorialEventForceCreationType>(Step());
    force->constrainPosition = {0, 3};
    force->constrainX = false;
    Begin();
    // A rejected piece is removed by way of undo, so refusing undo disarms the removal. The road
    // below is 1 long, under the minimum of 2: the rejection is still counted, but the piece
    // stays.
    manager->disableUndo = true;
    GameObject* a = Anchor({1, 3});
    GameObject* b = Anchor({2, 3});
    Draw(a, b, Brush::BrushRoad);
    EXPECT_EQ(seam->rejections, 1);
    EXPECT_TRUE(Joined(a, b));
}

TEST_F(TutorialRestriction, RestrictAnchorPositionsAllowsItsConnectionsAndEndsWhenAllAreBuilt) {
    auto* restrict = Event<TutorialEventRestrictAnchorPositions>(Step());
    // Each entry holds the x and y of one end followed by those of the other. The two entries here
    // form a chain from (0,0) over (2,0) to (4,0).
    restrict->allowedConnections = {{0, 0, 2, 0}, {2, 0, 4, 0}};
    Begin();
    // The second argument makes a level anchor, which survives the clean-up after a rejection even
    // with no piece attached. Anchor b is drawn from again after its piece to off is taken back.
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({2, 0}, true);
    GameObject* c = Anchor({4, 0}, true);
    GameObject* off = Anchor({2, 2}, true);

    EXPECT_TRUE(Allowed({2, 0}, {0, 0}, Brush::BrushSegment));
    // Both ends occur in the list, but not as one pair, so joining them directly is refused. The
    // line above shows that direction does not matter.
    EXPECT_FALSE(Allowed({0, 0}, {4, 0}, Brush::BrushSegment));
    ASSERT_TRUE(restrict->vectorLine);
    // Two points for each of the two allowed connections.
    EXPECT_EQ(restrict->vectorLine->points().size(), 4u);

    Draw(b, off, Brush::BrushSegment);
    Frames(1);
    EXPECT_FALSE(Joined(b, off));
    Draw(b, a, Brush::BrushSegment);
    EXPECT_TRUE(Joined(a, b));
    EXPECT_EQ(ShownStep(), 0);
    // The second and last connection ends the step. It is a road while the first was a segment:
    // without restrictType the material is free.
    Draw(b, c, Brush::BrushRoad);
    EXPECT_EQ(ShownStep(), 1);
    EXPECT_EQ(seam->rejections, 1);
}

TEST_F(TutorialRestriction, RestrictAnchorPositionsWithATypeTakesBackOtherMaterialsEvenBetweenAllowedPoints) {
    auto* restrict = Event<TutorialEventRestrictAnchorPositions>(Step());
    restrict->allowedConnections = {{0, 0, 2, 0}};
    // Now the material must match as well. The same pair of anchors is refused and taken back as a
    // segment, then accepted as a road, which completes the only entry.
    restrict->restrictType = true;
    restrict->pieceType = Type::Road;
    Begin();
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({2, 0}, true);
    EXPECT_FALSE(Allowed({0, 0}, {2, 0}, Brush::BrushSegment));
    Draw(a, b, Brush::BrushSegment);
    EXPECT_FALSE(Joined(a, b));
    Draw(a, b, Brush::BrushRoad);
    EXPECT_TRUE(Joined(a, b));
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(TutorialRestriction, RestrictAnchorPositionsWithoutConnectionsAllowsNothingAndEndsAtTheFirstRelease) {
    Event<TutorialEventRestrictAnchorPositions>(Step());
    Begin();
    EXPECT_FALSE(Allowed({0, 0}, {2, 0}, Brush::BrushRoad));
    // With an empty list there is no connection left to build, so the first check already finds
    // the lesson complete.
    Messenger::Broadcast(StaticStrings::CheckTutorialSteps);
    EXPECT_EQ(ShownStep(), 1);
}

class SuspensionLesson : public TutorialRestriction {
protected:
    // Ten anchors: four high ones (L, listed first, not in x order) and six low ones (R), each held
    // by a road to a level anchor below, so the clean-up after a rejection keeps them.
    void Anchors() {
        // The x values are out of order so that a lesson pairing anchors as they were listed would
        // fail. Sorted, L runs 0, 2, 4, 6 and R runs 0 to 5.
        for (float x : {6.0f, 0.0f, 4.0f, 2.0f}) left.push_back(Anchor({x, 4}));
        for (float x : {5.0f, 1.0f, 0.0f, 2.0f, 3.0f, 4.0f}) right.push_back(Anchor({x, 0}));
        for (GameObject* anchor : left) Connect(anchor, Anchor(At(anchor) - Vector2{0, 1}, true), Brush::BrushRoad);
        for (GameObject* anchor : right) Connect(anchor, Anchor(At(anchor) - Vector2{0, 1}, true), Brush::BrushRoad);
    }
    GameObject* L(size_t i) const { return SortedByX(left)[i]; }
    GameObject* R(size_t i) const { return SortedByX(right)[i]; }
    // Takes the vector by value, so sorting leaves left and right in the order the anchors were
    // made. The x values within a row are distinct, which makes each index unambiguous.
    static std::vector<GameObject*> SortedByX(std::vector<GameObject*> anchors) {
        std::sort(anchors.begin(), anchors.end(),
                  [](GameObject* a, GameObject* b) { return At(a).x < At(b).x; });
        return anchors;
    }
    std::vector<GameObject*> left, right;
};

TEST_F(SuspensionLesson, RopesAlongThePairsStayEverythingElseGoesAndAllSixEndTheStep) {
    // Must come before Begin: once the lesson is shown, it would take back the roads that hold
    // these anchors.
    Anchors();
    auto* ropes = Event<TutorialEventRestrictSuspensionAnchors>(Step());
    Begin();
    // The six pairs are L0 with R0 and R1, L1 with R2, L2 with R3, and L3 with R4 and R5. Two
    // points for each give the 12 points of the line.
    ASSERT_EQ(ropes->pairs.size(), 6u);
    EXPECT_EQ(ropes->pairs[1].a.get(), L(0));
    EXPECT_EQ(ropes->pairs[1].b.get(), R(1));
    EXPECT_EQ(ropes->vectorLine->points().size(), 12u);

    EXPECT_TRUE(Allowed(At(R(1)), At(L(0)), Brush::BrushRope));
    EXPECT_FALSE(Allowed(At(L(0)), At(R(1)), Brush::BrushRoad));
    EXPECT_FALSE(Allowed(At(R(0)), At(R(1)), Brush::BrushRope));

    // Two wrong pieces, each for a different reason: the right pair with the wrong material, then
    // a rope between two low anchors. They are the two rejections counted at the end.
    Draw(L(0), R(1), Brush::BrushRoad);
    EXPECT_FALSE(Joined(L(0), R(1)));
    Draw(R(0), R(1), Brush::BrushRope);
    EXPECT_FALSE(Joined(R(0), R(1)));
    Frames(1);
    Draw(L(0), R(1), Brush::BrushRope);
    EXPECT_TRUE(Joined(L(0), R(1)));

    // The five pairs left after L0 to R1. They are drawn from the low end to show that direction
    // is free. The check inside the loop runs before each rope, so the step must still be waiting
    // with five ropes up and end on the sixth.
    const std::pair<size_t, size_t> rest[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {3, 5}};
    for (auto [l, r] : rest) {
        EXPECT_EQ(ShownStep(), 0);
        Draw(R(r), L(l), Brush::BrushRope);
    }
    EXPECT_EQ(ShownStep(), 1);
    EXPECT_EQ(seam->rejections, 2);
}

TEST_F(SuspensionLesson, FewerThanTenAnchorsBuildOnlyThePairsThatExist) {
    for (float x : {0.0f, 2.0f, 4.0f, 6.0f}) left.push_back(Anchor({x, 4}));
    // Four high and two low anchors. They need no holding roads, because nothing is drawn in this
    // test and so no clean-up follows.
    for (float x : {1.0f, 3.0f}) right.push_back(Anchor({x, 0}));
    auto* ropes = Event<TutorialEventRestrictSuspensionAnchors>(Step());
    LogCapture log;
    Begin();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the level has 6"));
    // (L0, R0) and (L0, R1) only.
    ASSERT_EQ(ropes->pairs.size(), 2u);
    EXPECT_TRUE(Allowed(At(L(0)), At(R(1)), Brush::BrushRope));
    EXPECT_FALSE(Allowed(At(L(1)), At(R(1)), Brush::BrushRope));
}

TEST_F(TutorialRestriction, ConnectionBetweenAnchorPointsTakesEitherDirectionWithItsBrushOnly) {
    auto* wait = Event<TutorialEventWaitForConnectionBetweenAnchorPoints>(Step());
    wait->posA = {0, 0, 0};
    wait->posB = {2, 0, 0};
    // This pieceType takes a brush, unlike the field of the same name on
    // TutorialEventRestrictAnchorPositions, which takes an object type.
    wait->pieceType = Brush::BrushSegment;
    Begin();
    EXPECT_TRUE(Allowed({2, 0}, {0, 0}, Brush::BrushSegment));
    EXPECT_FALSE(Allowed({2, 0}, {0, 0}, Brush::BrushRoad));
    EXPECT_FALSE(Allowed({0, 0}, {2, 1}, Brush::BrushSegment));
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({2, 0}, true);
    GameObject* c = Anchor({2, 1}, true);
    Draw(a, c, Brush::BrushSegment);
    EXPECT_FALSE(Joined(a, c));
    Draw(b, a, Brush::BrushSegment);
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(TutorialRestriction, ConnectionBetweenAnchorsTakesBackEveryOtherPiece) {
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({2, 0}, true);
    GameObject* c = Anchor({1, 1}, true);
    auto* wait = Event<TutorialEventWaitForConnectionBetweenAnchors>(Step());
    // The lesson refers to the anchor objects themselves rather than to positions, so they have to
    // exist first. No material is set, and the road below is accepted.
    wait->anchorA = a;
    wait->anchorB = b;
    Begin();
    Draw(a, c, Brush::BrushSegment);
    EXPECT_FALSE(Joined(a, c));
    EXPECT_EQ(ShownStep(), 0);
    Draw(a, b, Brush::BrushRoad);
    EXPECT_TRUE(Joined(a, b));
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(TutorialRestriction, MultiRoadConnectionEndsWhenRoadsReachTheRightAnchor) {
    GameObject* a = Anchor({0, 0});
    GameObject* b = Anchor({2, 0});
    GameObject* c = Anchor({4, 0});
    auto* wait = Event<TutorialEventWaitForMultiRoadConnectionBetweenAnchors>(Step());
    wait->anchorLeft = a;
    wait->anchorRight = c;
    Begin();
    Draw(a, b, Brush::BrushRoad);
    // Joins b and c, but a segment does not count as part of the road path, so the step goes on.
    Draw(b, c, Brush::BrushSegment);
    EXPECT_TRUE(Joined(b, c));  // nothing is taken back
    EXPECT_EQ(ShownStep(), 0);
    // Lays a road alongside that segment, drawn backwards. The roads now lead from a over b to c,
    // which completes the lesson.
    Draw(c, b, Brush::BrushRoad);
    EXPECT_EQ(ShownStep(), 1);
    EXPECT_TRUE(wait->completed);
    EXPECT_EQ(seam->rejections, 0);
}

TEST_F(TutorialRestriction, UndoWaitEndsOnTheUndoOfAnotherEventsRejection) {
    GameObject* lesson = Step();
    auto* force = Event<TutorialEventForceCreationType>(lesson);
    force->constrainPosition = {0, 3};
    force->constrainX = false;
    Event<TutorialEventWaitForUndo>(lesson);
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"HighlightToolType(6,1,1)"}));
    // The road is 3 long but lies on y = 5 instead of 3, so the force event takes it back. That
    // removal is an undo, and the waiting event in the same step accepts it as the one it was
    // waiting for.
    Draw(Anchor({1, 5}), Anchor({4, 5}), Brush::BrushRoad);
    EXPECT_EQ(ShownStep(), 1);
    EXPECT_EQ(hud->Take(), (Strings{"HighlightToolType(6,0,0)"}));
}

TEST_F(TutorialRestriction, BrushSelectionIgnoresOtherBrushes) {
    Event<TutorialEventWaitForBrushSelection>(Step())->brushType = Brush::BrushRope;
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"HighlightBrushType(6,1)"}));
    Messenger::Broadcast(StaticStrings::BrushSelected, Brush::BrushSegment);
    EXPECT_EQ(ShownStep(), 0);
    Messenger::Broadcast(StaticStrings::BrushSelected, Brush::BrushRope);
    EXPECT_EQ(ShownStep(), 1);
    // Holds a single call for both messages, so the wrong brush left the highlight untouched.
    EXPECT_EQ(hud->Take(), (Strings{"HighlightBrushType(6,0)"}));
}

TEST_F(TutorialRestriction, SelectionCountsOnlyTheLessonsPieceTypes) {
    // Three anchors in a row with wood between them, and extra pieces by the row.
    struct Row {
        const char* name;
        Brush extra;
        bool satisfied;
    };
    // Both rows select the same three anchors and eight wooden pieces; only the ninth piece
    // differs. Steel is ignored and the lesson passes, whereas a road is among the counted types
    // and spoils the count.
    for (const Row& row : {Row{"a steel piece is not counted", Brush::BrushSegmentStrong, true},
                           Row{"a road is one too many", Brush::BrushRoad, false}}) {
        SCOPED_TRACE(row.name);
        SetUp();
        Event<TutorialEventWaitForSelection>(Step());
        Begin();
        std::vector<GameObject*> anchors;
        for (float x : {0.0f, 1.0f, 2.0f}) anchors.push_back(Anchor({x, 0}));
        std::vector<GameObject*> helpers;
        for (int i = 0; i < 8; ++i) helpers.push_back(Anchor({static_cast<float>(i) * 0.5f, 1.5f}));
        world()->selectedObjects.clear();
        for (GameObject* anchor : anchors) world()->selectedObjects.emplace_back(anchor);
        // The index i % 3 spreads the eight pieces over the three anchors as 3, 3 and 2, each
        // going to a helper of its own. The helpers are not added to the selection, as they would
        // raise the number of anchors.
        for (int i = 0; i < 8; ++i) world()->selectedObjects.emplace_back(Draw(anchors[i % 3], helpers[i], Brush::BrushSegment));
        world()->selectedObjects.emplace_back(Draw(anchors[0], anchors[1], row.extra));
        // Clears what starting and drawing recorded, leaving only the calls made by the selection
        // check.
        hud->Take();
        Messenger::Broadcast(StaticStrings::CheckTutorialStepSelectArea);
        EXPECT_EQ(ShownStep(), row.satisfied ? 1 : 0);
        // A correct selection leaves deletion enabled and ends the step. A wrong one disables it
        // and closes the selection panel, so the player has to select again.
        EXPECT_EQ(manager->disableDelete, !row.satisfied);
        const Strings closed{"SelectionPanel(0)", "SelectionDelete(0)", "SelectionCopyCut(0)"};
        EXPECT_EQ(hud->Take(), row.satisfied ? Strings{"SelectionCopyCut(0)"} : closed);
    }
}

}  // namespace
}  // namespace vz::game
