/*
 * Checks selecting, deleting, cutting, copying and pasting parts of a bridge. Most tests build a
 * small truss and select parts of it; copying turns the selection into a ghost held by the
 * ClipboardManager and puts the world into pasting. The ghost can then be moved, aligned, flipped
 * or turned before CreateFromClipboard makes real pieces from it, and it stays for another paste.
 * Results are read from the world's anchor and segment lists, the undo counter, and the panels and
 * angles recorded in input. Frames run after building and deleting to let those changes settle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingInputFixture.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/MainLoop.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "world/BridgeBudget.h"
#include "world/ClipboardItem.h"
#include "world/ClipboardManager.h"

namespace vz::game::testing {
namespace {

using State = ClipboardItem::State;

class Selection : public DrawingInput {
protected:
    // A wood truss on two fixed anchors: 0 (0,0) fixed, 1 (1,1), 2 (2,0) fixed, pieces 0-1, 1-2, 0-2 (road).
    void BuildTruss() {
        a0 = Anchor({0, 0}, true);
        a1 = Anchor({1, 1});
        a2 = Anchor({2, 0}, true);
        s01 = Connect(a0, a1, Brush::BrushSegment);
        s12 = Connect(a1, a2, Brush::BrushSegment);
        r02 = Connect(a0, a2, Brush::BrushRoad);
        // Lets the new pieces settle before an area search or a selection looks for them.
        Frames(2);
    }
    // Reads the state from the marker that is visible, not from a stored field. Bad is tested
    // first, so it wins if both markers were on.
    static State StateOf(const Handle<GameObject>& ghost) {
        auto* item = ghost->GetComponent<ClipboardItem>();
        if (item->bad->activeSelf()) return State::Bad;
        return item->merge->activeSelf() ? State::Merge : State::Normal;
    }
    // Filled by BuildTruss and null before it. A test that resets the engine must build the truss
    // again before using them.
    GameObject *a0 = nullptr, *a1 = nullptr, *a2 = nullptr, *s01 = nullptr, *s12 = nullptr, *r02 = nullptr;
};

// The steps build on each other: the first box fills the selection that the second toggles, and
// the road must still be selected when the third box finds it twice.
TEST_F(Selection, ABoxSelectsWhatItCoversAndTogglesWhatItFindsAgain) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    // The box reaches 0.5 past the truss on every side, so all six parts are covered.
    w->SelectObjectsInArea({-0.5f, -0.5f}, {2.5f, 1.5f}, false);
    EXPECT_TRUE(w->IsObjectSelected(a1));
    EXPECT_TRUE(w->IsObjectSelected(s01));
    EXPECT_TRUE(w->IsObjectSelected(r02));
    EXPECT_TRUE(input->selectionPanel);
    EXPECT_TRUE(input->copyCut);
    // With a selection, a second box toggles: the top anchor and the struts reaching into the box go.
    w->SelectObjectsInArea({0.8f, 0.8f}, {1.2f, 1.2f}, false);
    EXPECT_FALSE(w->IsObjectSelected(a1));
    EXPECT_FALSE(w->IsObjectSelected(s01));
    EXPECT_FALSE(w->IsObjectSelected(s12));
    // The road runs along y 0, below a box that begins at y 0.8, so it is not toggled.
    EXPECT_TRUE(w->IsObjectSelected(r02));
    // An element found twice in one box (a second collider under the road) ends as it started.
    GameObject* extra = GameObject::Create("deck", r02->transform());
    extra->transform()->SetLocalPosition({0.3f, 0.0f, 0.0f});
    extra->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.1f});
    // On the road's layer, so that the area search treats this collider like the road's own.
    extra->SetLayer(r02->layer());
    Frames(1);
    const std::vector<GameObject*> found = w->FindAllSelectableObjectsInArea({0.5f, -0.2f}, {1.5f, 0.2f});
    // Makes sure the road really is found twice. With a single hit the next toggle would deselect
    // it, and the test would not show what it should.
    ASSERT_EQ(std::count(found.begin(), found.end(), r02), 2);
    w->SelectObjectsInArea({0.5f, -0.2f}, {1.5f, 0.2f}, false);
    EXPECT_TRUE(w->IsObjectSelected(r02));
    // A box thinner than 0.01 finds nothing; a tutorial's box starts from an empty selection.
    EXPECT_TRUE(w->FindAllSelectableObjectsInArea({0, 0}, {2, 0.005f}).empty());
    // The last argument empties the old selection first, so even a box that finds nothing leaves
    // the count at 0.
    w->SelectObjectsInArea({0, 0}, {2, 0.005f}, true);
    EXPECT_EQ(w->SelectedObjectsCount(), 0);
    EXPECT_FALSE(input->selectionPanel);
}

// A lone anchor is refused at once. Two anchors pass that check, but with no piece between them
// the clipboard stays empty, and so pasting does not start and no clipboard panel opens.
TEST_F(Selection, OneAnchorCannotBeCopied) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    w->SelectObject(a1);
    EXPECT_FALSE(w->SelectionCanCopy());
    EXPECT_FALSE(input->copyCut);
    // Several anchors and no piece: copy and cut are offered, but the copy keeps no anchor.
    w->SelectObject(a0);
    EXPECT_TRUE(input->copyCut);
    w->CopySelectedObjects(true);
    EXPECT_FALSE(w->Clipboard()->DoesClipboardContainStuff());
    EXPECT_FALSE(w->pasting);
    EXPECT_FALSE(input->clipboardPanel);
}

// The arc object, its segments and its inner anchors are selected as one unit. Picking one segment
// adds them all, and dropping a different one clears the lot.
TEST_F(Selection, OneSegmentOfASuspensionSelectsTheWholeArc) {
    WorldBehaviourScript* w = world();
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({6, 0}, true);
    GameObject* arcObject = Connect(a, b, Brush::BrushSuspension);
    Frames(2);
    auto* arc = arcObject->GetComponent<SuspensionBehaviourScript>();
    // Segment 1 is indexed next, so the arc needs at least two.
    ASSERT_GE(arc->_segments.size(), 2u);
    w->SelectObject(arc->_segments[1].get());
    for (const auto& h : arc->_segments) EXPECT_TRUE(w->IsObjectSelected(h.get()));
    for (const auto& h : arc->_anchors) EXPECT_TRUE(w->IsObjectSelected(h.get()));
    EXPECT_TRUE(w->IsObjectSelected(arcObject));
    w->DeselectObject(arc->_segments[0].get());
    EXPECT_EQ(w->SelectedObjectsCount(), 0);
    // Deleting the arc's parts alone keeps them: they go only with their arc.
    w->SelectObject(arc->_segments[0].get());
    // Edits the list directly, because DeselectObject would take the whole arc out. What is left
    // is the parts without their owner.
    w->selectedObjects.erase(std::remove_if(w->selectedObjects.begin(), w->selectedObjects.end(),
                                            [&](const Handle<GameObject>& h) { return h.get() == arcObject; }),
                             w->selectedObjects.end());
    w->DeleteSelectedObjects();
    Frames(1);
    EXPECT_FALSE(arc->_segments.empty());
}

// Three pieces and one movable anchor go, yet the undo count rises by 1. The fixed anchors are in
// the box too and survive the delete.
TEST_F(Selection, DeleteIsOneUndoStepAndKeepsFixedAnchors) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    const int steps = Undo()->undoCount;
    w->SelectObjectsInArea({-0.5f, -0.5f}, {2.5f, 1.5f}, false);
    w->DeleteSelectedObjects();
    Frames(1);
    EXPECT_EQ(Undo()->undoCount, steps + 1);
    EXPECT_TRUE(w->GetAllConnectingObjects().empty());
    // Movable anchors are kept in _anchors and fixed ones in _staticAnchors, so the first list
    // empties while the second keeps its two.
    EXPECT_TRUE(w->_anchors.empty());
    EXPECT_EQ(w->_staticAnchors.size(), 2u);
    EXPECT_EQ(w->SelectedObjectsCount(), 0);
    EXPECT_FALSE(input->selectionPanel);
}

// A cut copies, deletes and starts pasting, all in one undo step. The piece from a1 to a3 is not
// selected, so a1 must stay or that piece would lose its end.
TEST_F(Selection, ACutKeepsAnAnchorThatUnselectedPiecesStillUse) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    GameObject* a3 = Anchor({3, 1});
    GameObject* s13 = Connect(a1, a3, Brush::BrushSegment);
    Frames(1);
    const int steps = Undo()->undoCount;
    w->SelectObject(s01);
    w->SelectObject(s12);
    w->CutSelectedObjects();
    Frames(1);
    EXPECT_EQ(Undo()->undoCount, steps + 1);
    EXPECT_FALSE(w->IsObjectInLists(s01));
    EXPECT_FALSE(w->IsObjectInLists(s12));
    EXPECT_TRUE(w->IsObjectInLists(a1));
    EXPECT_TRUE(w->IsObjectInLists(s13));
    EXPECT_TRUE(w->pasting);
    // The ghost has copies of all three anchors, including the one that stayed in the bridge.
    EXPECT_EQ(w->Clipboard()->GetAnchors().size(), 3u);
    EXPECT_EQ(w->Clipboard()->GetStruts().size(), 2u);
    EXPECT_EQ(w->SelectedObjectsCount(), 0);
}

// Copying one piece gives a ghost with two anchors, and each gets its own marker after the
// alignment check.
TEST_F(Selection, GhostAnchorsShowWhetherTheyMergeOrCannotGoAndSnapOntoTheNearest) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    w->SelectObject(s01);
    w->CopySelectedObjects(true);
    ClipboardManager* clipboard = w->Clipboard();
    ASSERT_TRUE(w->pasting);
    ASSERT_EQ(clipboard->GetAnchors().size(), 2u);
    // The ghost's anchors relative to their container: (-0.5,-0.5) and (0.5,0.5) around (0.5,0.5) snapped.
    struct Row {
        const char* what;
        Vector2 container;
        std::vector<State> states;
        Vector2 alignedTo;  // the container after the check
    };
    // The container sits on the grid, so the rows start from the snapped middle and not from (0.5,
    // 0.5) itself. At this spot the ghost lies exactly over the piece it was copied from.
    const Vector2 reference = w->SnapToGrid({0.5f, 0.5f}, true);
    const std::vector<Row> rows = {
        {"empty space", Vector2{5, 3} + reference, {State::Normal, State::Normal}, Vector2{5, 3} + reference},
        {"on the copied anchors", reference, {State::Merge, State::Merge}, reference},
        // A ghost anchor 0.1 off an existing one can be neither placed nor merged: the ghost moves onto it.
        {"just off", reference + Vector2{0.1f, 0}, {State::Merge, State::Merge}, reference},
    };
    for (const Row& r : rows) {
        clipboard->SetContainerPosition(r.container);
        // Sets the markers and may also move the container, which is why the position is read
        // again afterwards. In the last row the ghost is pulled back by 0.1, and both ends then
        // merge.
        w->AlignClipboardAnchors(true);
        EXPECT_EQ(StateOf(clipboard->GetAnchors()[0]), r.states[0]) << r.what;
        EXPECT_EQ(StateOf(clipboard->GetAnchors()[1]), r.states[1]) << r.what;
        EXPECT_NEAR(clipboard->GetContainerPosition().x, r.alignedTo.x, 1e-4f) << r.what;
        EXPECT_NEAR(clipboard->GetContainerPosition().y, r.alignedTo.y, 1e-4f) << r.what;
    }
    // Without auto-align the ghost stays off and is bad.
    clipboard->SetContainerPosition(reference + Vector2{0.1f, 0});
    w->AlignClipboardAnchors(false);
    EXPECT_EQ(StateOf(clipboard->GetAnchors()[0]), State::Bad);
    // Anchors marked bad do not count as merging.
    EXPECT_EQ(clipboard->WillMergeCount(), 0);
}

// Pasting does not use up the ghost. Whether a further paste adds pieces depends on what already
// stands at its place.
TEST_F(Selection, TheSameGhostPastedTwice) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    w->SelectObject(s01);
    w->SelectObject(s12);
    w->CopySelectedObjects(true);
    ClipboardManager* clipboard = w->Clipboard();
    // The container's centre is the mean of the three anchors and the middles of the two pieces: x
    // is 5 / 5 = 1 and y is 2 / 5 = 0.4, then snapped to the grid. Offsets from here move the
    // ghost relative to the originals.
    const Vector2 reference = w->SnapToGrid({(0 + 1 + 2 + 0.5f + 1.5f) / 5.0f, (0 + 1 + 0 + 0.5f + 0.5f) / 5.0f}, true);
    clipboard->SetContainerPosition(reference + Vector2{5, 0});
    const int steps = Undo()->undoCount;
    // This list holds the wood pieces, 2 in the truss. The road is not among them.
    const size_t pieces = w->_segments.size();
    w->CreateFromClipboard();
    Frames(1);
    EXPECT_EQ(Undo()->undoCount, steps + 1);
    EXPECT_EQ(w->_segments.size(), pieces + 2);
    EXPECT_EQ(w->_anchors.size(), 4u);  // the truss's top anchor and three new ones
    EXPECT_TRUE(w->pasting);
    // Again at the same place: every anchor merges and no piece is made twice.
    w->CreateFromClipboard();
    Frames(1);
    EXPECT_EQ(w->_segments.size(), pieces + 2);
    // Elsewhere it makes the pieces again.
    clipboard->SetContainerPosition(reference + Vector2{10, 0});
    w->CreateFromClipboard();
    Frames(1);
    EXPECT_EQ(w->_segments.size(), pieces + 4);
}

// A horizontal flip swaps left and right, so a piece on side 0 of a splitting anchor has to be
// pasted on side 1. A vertical flip leaves the sides alone, and with both flips the horizontal one
// decides.
TEST_F(Selection, OnlyAHorizontalFlipSwapsTheSplitSidesAtMovableAnchors) {
    struct Row {
        const char* what;
        bool flipH;
        bool flipV;
        int32_t atSplit;  // the pasted piece's side at the copy of the split anchor (copied as 0)
    };
    for (const Row& r : std::vector<Row>{{"as copied", false, false, 0},
                                         {"horizontal", true, false, 1},
                                         {"vertical", false, true, 0},
                                         {"both", true, true, 1}}) {
        // Each row needs a new world, because a paste from the row before would change the segment
        // count. The world pointer is fetched again after the setup for the same reason.
        MainLoop::ResetEngine();
        SetUp();
        WorldBehaviourScript* w = world();
        BuildTruss();
        a1->GetComponent<AnchorBehaviourScript>()->SetShouldSplitForDrawBridge();
        auto* piece = s01->GetComponent<BaseConnectingPiece>();
        // Set before copying, since the ghost takes the side from the piece as it is at that
        // moment.
        piece->SetSplitJointIndexForAnchor(a1, 0);
        w->SelectObject(s01);
        w->CopySelectedObjects(true);
        if (r.flipH) w->ClipboardFlipHorizontal();
        if (r.flipV) w->ClipboardFlipVertical();
        // Follows the horizontal flip alone: the vertical row expects false.
        EXPECT_EQ(w->Clipboard()->IsFlipped(), r.flipH) << r.what;
        w->Clipboard()->SetContainerPosition({8, 3});
        w->CreateFromClipboard();
        Frames(1);
        ASSERT_EQ(w->_segments.size(), 3u) << r.what;
        // The pasted piece is the newest, so it is the last in the list after the truss's two.
        auto* pasted = w->_segments.back()->GetComponent<BaseConnectingPiece>();
        GameObject* splitCopy = nullptr;
        // Either end may be the split one after a flip, so both are tried.
        for (GameObject* end : {pasted->anchorA.get(), pasted->anchorB.get()})
            if (end->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge) splitCopy = end;
        ASSERT_NE(splitCopy, nullptr) << r.what;
        EXPECT_EQ(pasted->GetSplitJointIndexForAnchor(splitCopy), r.atSplit) << r.what;
    }
}

// The press turns at once, and the step called every frame then waits before it repeats.
TEST_F(Selection, HoldingARotateButtonTurnsOnceThenEveryFrameAfterAPause) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    w->ClipboardRotateStart(1.0f);  // not pasting: nothing
    EXPECT_TRUE(input->angles.empty());
    w->SelectObject(s01);
    w->CopySelectedObjects(true);
    w->ClipboardRotateStart(1.0f);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        w->ClipboardRotateStep(1.0f);
    }
    // One degree at the press; nothing for 0.3 s (18 frames at 60 a second); then one a frame.
    ASSERT_GE(input->angles.size(), 2u);
    EXPECT_FLOAT_EQ(input->angles.front(), 1.0f);
    // 30 frames less the 18 of the pause leave 12 turns, plus the one at the press. The last angle
    // is therefore 13 degrees.
    EXPECT_EQ(input->angles.size(), 1u + 12u);
    EXPECT_NEAR(input->angles.back(), 13.0f, 1e-3f);
    // A new press turns at once in the other direction, from 13 to 12, without waiting for the
    // pause.
    w->ClipboardRotateStart(-1.0f);
    EXPECT_NEAR(input->angles.back(), 12.0f, 1e-3f);
}

// While a tutorial runs, the interruption is ignored. Once it is over, picking another brush is
// enough to end pasting, empty the clipboard and close its panel.
TEST_F(Selection, PastingEndsWithTheGhostUnlessATutorialRuns) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    w->SelectObject(s01);
    w->CopySelectedObjects(true);
    input->tutorialActive = true;
    w->InterruptPasting(false);
    EXPECT_TRUE(w->pasting);
    input->tutorialActive = false;
    w->GUIBrushSegment();
    EXPECT_FALSE(w->pasting);
    EXPECT_FALSE(w->Clipboard()->DoesClipboardContainStuff());
    EXPECT_FALSE(input->clipboardPanel);
}

TEST_F(Selection, APasteStopsWhereTheMoneyRunsOut) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    Frames(1);
    // Money for one more wood piece of the truss's length, not two (the limit allows 50 % over the budget).
    const int32_t limit = w->budgetSpent + WorldBehaviourScript::GetCostFor(Brush::BrushSegment, 1.5f);
    // Two thirds of the limit, since the budget may be exceeded by half. With a limit of 100 this
    // gives 66 in whole numbers, and 66 * 1.5 = 99; the check below allows 2 for this rounding.
    w->SetBudgetAvailable(limit * 2 / 3);
    ASSERT_GE(BridgeBudget::Limit(w->budgetAvailable), static_cast<float>(limit - 2));
    w->SelectObject(s01);
    w->SelectObject(s12);
    w->CopySelectedObjects(true);
    w->Clipboard()->SetContainerPosition({8, 3});
    // Drops earlier messages, so that the comparison sees just those of this paste.
    feedback->boxes.clear();
    vz::LogCapture cap;
    w->CreateFromClipboard();
    Frames(1);
    // The truss's two wood pieces and the one that could be paid for.
    EXPECT_EQ(w->_segments.size(), 3u);
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"Out of money!"});
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Not creating BrushSegment of length "));
    // The anchor only the refused piece needed does not stay.
    EXPECT_EQ(w->_anchors.size(), 1u + 2u);
}

TEST_F(Selection, TheSelectToolDragsARectangleAndTheGhostFollowsThePointer) {
    WorldBehaviourScript* w = world();
    BuildTruss();
    // The select tool draws its rectangle with this object. It starts hidden, so the press has to
    // show it.
    w->deleteBoxGameObject = GameObject::Create("box");
    w->deleteBoxGameObject->SetActive(false);
    w->GUIBrushSelect();
    // Starting beside the top anchor picks it, and still the release selects the area.
    Press({0.9f, 1.1f});
    EXPECT_TRUE(w->drawingStartedWithDelete);
    EXPECT_TRUE(w->deleteBoxGameObject->activeSelf());
    DragTo({-0.5f, -0.5f});
    // The scale carries the drag's direction: x is -0.5 - 0.9 = -1.4, and y is counted downwards,
    // 1.1 + 0.5 = 1.6.
    const Vector3 scale = w->deleteBoxGameObject->transform()->localScale();
    EXPECT_NEAR(scale.x, -1.4f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.6f, 1e-4f);
    Release({-0.5f, -0.5f});
    EXPECT_FALSE(w->deleteBoxGameObject->activeSelf());
    EXPECT_TRUE(w->IsObjectSelected(a1));
    EXPECT_TRUE(w->IsObjectSelected(s01));
    // This strut runs from x 1 to x 2, while the dragged area ends at x 0.9.
    EXPECT_FALSE(w->IsObjectSelected(s12));

    w->CopySelectedObjects(true);
    ASSERT_TRUE(w->pasting);
    // Taken before the drag, because the ghost moves by the pointer's path of (1, 0.5) and does
    // not jump to the place of the press.
    const Vector2 container = w->Clipboard()->GetContainerPosition();
    Press({5, 5});
    DragTo({6, 5.5f});
    // The ghost moves with the pointer, on the grid.
    EXPECT_EQ(w->Clipboard()->GetContainerPosition(), (container + Vector2{1.0f, 0.5f}));
    Release({6, 5.5f});
    // Letting go ends the drag and not the pasting, so the ghost can be moved again.
    EXPECT_TRUE(w->pasting);
}

}  // namespace
}  // namespace vz::game::testing
