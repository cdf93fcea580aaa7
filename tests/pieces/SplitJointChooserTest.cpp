/*
 * Checks where split-choice markers land along a piece, how one reacts to clicks, hovering and
 * label changes, and how a piece keeps its list of them. The offset arithmetic is tested alone
 * with a fake "is this spot taken" callback. The other tests build small bridges, add markers
 * through SplitJointChoosers and read them back from the piece's splitChoosers list. That list is
 * in order of adding, so index 0 is the first marker added and still present. Tests that read
 * positions, sprites or deleted objects run a frame first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RoadAndSplitFixture.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/JointSplitChooser.h"
#include "pieces/SplitChooserCycleReceiver.h"
#include "pieces/SplitJointChoosers.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using SplitJointChooserTest = RoadAndSplitTest;

// Uses at(), so a piece without an i-th marker throws and fails the test there, instead of reading
// past the end of the list.
JointSplitChooser* ChooserAt(const BaseConnectingPiece* piece, size_t i) {
    return piece->splitChoosers.at(i)->GetComponent<JointSplitChooser>();
}

// --- Placement -----------------------------------------------------------------------------------

TEST(SplitChooserOffset, PlacementAndClampOnPiecesOfEveryLength) {
    struct Case {
        float d;  // half the piece's length
        int taken;  // spots from 0.5 out that other markers hold
        float expected;
        int asked;  // how many spots the search looks at
    };
    // A worked row: d 0.6 is a piece 1.2 long. With five spots taken, 0.5 to 0.9 are refused and
    // the sixth, 1.0, is free, but it lies within 0.28 of the far end, so the result is 1.2 - 0.28
    // = 0.92. With 60 refusals on a length of 8, the result is one step past the last spot tested:
    // 0.5 + 60 * 0.1 = 6.5.
    const Case cases[] = {
        {0.5f, 0, 0.28f, 0},   // length 1: a quarter is 0.25, under the margin
        {0.58f, 9, 0.29f, 0},  // short pieces never search, however crowded
        {0.1f, 0, 0.28f, 0},   // too short for both margins: the low bound
        {0.0f, 0, 0.28f, 0},
        {0.6f, 0, 0.5f, 1},    // length 1.2: the first spot is free
        {0.6f, 3, 0.8f, 4},
        {0.6f, 5, 0.92f, 6},   // crowded, kept on its piece
        {1.0f, 2, 0.7f, 3},
        {1.0f, 60, 1.72f, 60},
        {4.0f, 60, 6.5f, 60},  // the search gives up after its 60th test
        {4.0f, 100, 6.5f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "d " << c.d << ", taken " << c.taken);
        int asked = 0;
        float s = SplitJointChoosers::ChooserOffset(c.d, [&](float at) {
            ++asked;
            // The limit falls half a step before the first free spot, so float rounding in the
            // search cannot flip an answer. For three taken it is 0.75: 0.5, 0.6 and 0.7 are
            // refused and 0.8 is accepted.
            return at < SplitJointChoosers::kSearchStart + SplitJointChoosers::kSearchStep * (static_cast<float>(c.taken) - 0.5f);
        });
        EXPECT_NEAR(s, c.expected, 1e-4f);
        EXPECT_EQ(asked, c.asked);
    }
}

// A split anchor at `at` with a wood piece of the given length leaving it at each angle.
struct Fan {
    // Anchor 0 is the split anchor because BuildFan pushes it first; split() depends on that
    // order.
    Bridge bridge;
    GameObject* split() const { return bridge.anchor(0)->gameObject(); }
};

// Piece i joins anchor 0 to anchor i + 1, so piece indices follow the order of the angle list. The
// far anchor has to be pushed before its piece, since the piece takes its index from the size of
// the anchor list.
Fan BuildFan(Vector2 at, const std::vector<std::pair<float, float>>& anglesAndLengths) {
    BridgePlan plan;
    plan.anchors.push_back({at, true});
    for (auto [degrees, length] : anglesAndLengths) {
        const float a = degrees * Mathf::Deg2Rad;
        plan.anchors.push_back({{at.x + length * std::cos(a), at.y + length * std::sin(a)}});
        plan.pieces.push_back({0, static_cast<int>(plan.anchors.size()) - 1, Brush::BrushSegment});
    }
    return {BuildBridge(plan)};
}

// Reads the piece's first marker, so the piece must already have one. Only x and y count; the
// marker's own z would otherwise lengthen the distance.
float OffsetFromSplit(const Fan& fan, size_t piece) {
    const JointSplitChooser* c = ChooserAt(fan.bridge.piece(piece), 0);
    return Vector2::Distance(c->transform()->position().xy(), fan.split()->transform()->position().xy());
}

// Two markers touch when their centres are less than 0.2 apart. At 20 degrees, two spots 0.5 out
// are 0.17 apart, so the second marker moves to 0.6, which is 0.21 from the first. At 10 degrees
// 0.6 is still only 0.14 away, and 0.7 is the first spot that clears it, at 0.22.
TEST_F(SplitJointChooserTest, MarkersOfPiecesInNearlyTheSameDirectionAreStaggered) {
    struct Case {
        float secondAngle;
        float expectedSecond;
    };
    // Markers are discs of radius 0.1 and the search looks 0.1 around each spot.
    const Case cases[] = {{90.0f, 0.5f}, {20.0f, 0.6f}, {10.0f, 0.7f}};
    // Each fan far from the others.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "second piece at " << c.secondAngle << " degrees");
        x += 10.0f;
        Fan fan = BuildFan({x, 1.0f}, {{0.0f, 2.0f}, {c.secondAngle, 2.0f}});
        Frames(1);
        // Order matters: piece 0 goes first and gets the spot at 0.5, so the stagger shows up on
        // piece 1.
        for (size_t i = 0; i < 2; ++i) SplitJointChoosers::AddForAnchor(*fan.bridge.piece(i), fan.split(), 0, true);
        Frames(1);
        EXPECT_NEAR(OffsetFromSplit(fan, 0), 0.5f, 1e-4f);
        EXPECT_NEAR(OffsetFromSplit(fan, 1), c.expectedSecond, 1e-4f);
        const Vector3 p = ChooserAt(fan.bridge.piece(1), 0)->transform()->position();
        EXPECT_EQ(p.z, SplitJointChoosers::kMarkerZ);
        // On its own piece's line.
        const float a = c.secondAngle * Mathf::Deg2Rad;
        EXPECT_NEAR(p.x, x + c.expectedSecond * std::cos(a), 1e-4f);
        EXPECT_NEAR(p.y, 1.0f + c.expectedSecond * std::sin(a), 1e-4f);
    }
}

// Pieces 4 and 5 are added last, when the long ones have their markers. Piece 4 ends at the far
// limit, 1.22 - 0.28 = 0.94. Piece 5 is too short to search: a quarter of its length is 0.25,
// which the margin raises to 0.28.
TEST_F(SplitJointChooserTest, MarkersOnShortAndCrowdedPiecesStayOnTheirPieces) {
    // Four long pieces crowd the spots near the anchor; a piece just long enough to search (1.22)
    // and one of length 1 lie among them.
    Fan fan = BuildFan({2.0f, 1.0f}, {{0.0f, 2.0f}, {4.0f, 2.0f}, {8.0f, 2.0f}, {12.0f, 2.0f}, {6.0f, 1.22f}, {2.0f, 1.0f}});
    Frames(1);
    for (size_t i = 0; i < fan.bridge.pieces.size(); ++i)
        SplitJointChoosers::AddForAnchor(*fan.bridge.piece(i), fan.split(), 0, true);
    Frames(1);
    const float crowded = OffsetFromSplit(fan, 4);
    EXPECT_GE(crowded, 0.5f);
    EXPECT_NEAR(crowded, 1.22f - 0.28f, 1e-4f);
    EXPECT_NEAR(OffsetFromSplit(fan, 5), 0.28f, 1e-4f);
}

// --- The marker ----------------------------------------------------------------------------------

class CycleRecorder : public Component, public SplitChooserCycleReceiver {
public:
    // Counts the calls that reach a receiver attached below the marker, which is how a test sees
    // that a click was passed on.
    int cycles = 0;
    void Cycle() override { ++cycles; }
};

// The chooser pointer does not own the marker, which goes when its piece is removed; use it only
// while the bridge stands.
struct Marker {
    Bridge bridge;
    JointSplitChooser* chooser;
    SpriteRenderer* sprite() const { return chooser->gameObject()->GetComponent<SpriteRenderer>(); }
};

// Takes visibility before index, the reverse of AddForAnchor. Bool and int convert silently, so
// swapped arguments would still compile.
Marker MakeMarker(bool visible, int32_t index) {
    Marker m{BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushSegment}}}), nullptr};
    BaseConnectingPiece* piece = m.bridge.piece(0);
    SplitJointChoosers::AddForAnchor(*piece, m.bridge.anchor(0)->gameObject(), index, visible);
    m.chooser = ChooserAt(piece, 0);
    return m;
}

TEST_F(SplitJointChooserTest, AClickCyclesOnlyAShownMarker) {
    struct Case {
        bool shown;
        int32_t before;
        int32_t after;
    };
    // The index toggles between 0 and 1, and a hidden marker ignores the click whichever value it
    // holds.
    const Case cases[] = {{false, 0, 0}, {false, 1, 1}, {true, 0, 1}, {true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.shown ? "shown" : "hidden") << ", index " << c.before);
        Marker m = MakeMarker(c.shown, c.before);
        Frames(1);
        m.chooser->OnMouseUpAsButton();
        EXPECT_EQ(m.chooser->index, c.after);
        EXPECT_EQ(m.sprite()->sprite(), c.after == 0 ? m.chooser->number1 : m.chooser->number2);
    }
}

TEST_F(SplitJointChooserTest, ShowingAndLabelsAndTheTutorialMarker) {
    Marker m = MakeMarker(false, 0);
    Frames(1);
    EXPECT_EQ(m.sprite()->material()->renderQueue(), JointSplitChooser::kRenderQueue);
    EXPECT_FALSE(m.chooser->interactable);
    // A hidden marker is still there with its material, only at zero alpha, so showing it is a
    // matter of colour and the interactable flag.
    EXPECT_EQ(m.sprite()->material()->color().a, 0.0f);
    m.chooser->Show(true);
    EXPECT_TRUE(m.chooser->interactable);
    EXPECT_EQ(m.sprite()->material()->color(), Color::white());

    // Out-of-range indices keep the last label.
    m.chooser->SetIndex(1);
    EXPECT_EQ(m.sprite()->sprite(), m.chooser->number2);
    // 7 has no label of its own. The sprite is set to number2 first so that a fallback to number1
    // would be noticed.
    m.chooser->SetIndex(7);
    EXPECT_EQ(m.sprite()->sprite(), m.chooser->number2);
    m.chooser->SetIndex(0);
    EXPECT_EQ(m.sprite()->sprite(), m.chooser->number1);

    // The recorder sits on a child of the marker. The marker is shown by now, which the click
    // needs in order to get through.
    GameObject* mark = GameObject::Create("tutorialMark", m.chooser->transform());
    auto* recorder = mark->AddComponent<CycleRecorder>();
    m.chooser->OnMouseUpAsButton();
    EXPECT_EQ(recorder->cycles, 1);
    EXPECT_EQ(m.chooser->index, 1);
    // Cycle is the step alone: it works hidden and tells no tutorial.
    m.chooser->Show(false);
    m.chooser->Cycle();
    EXPECT_EQ(m.chooser->index, 0);
    EXPECT_EQ(recorder->cycles, 1);
}

TEST_F(SplitJointChooserTest, HoverHighlightsThePieceOnlyWhileShown) {
    Marker m = MakeMarker(false, 0);
    Frames(1);
    GameObject* highlight = m.bridge.piece(0)->highlightObject.get();
    ASSERT_NE(highlight, nullptr);
    m.chooser->OnMouseEnter();
    EXPECT_FALSE(highlight->activeSelf());

    // Entering again after Show is what turns the highlight on; the earlier enter was ignored
    // because the marker was hidden.
    m.chooser->Show(true);
    m.chooser->OnMouseEnter();
    ASSERT_TRUE(highlight->activeSelf());
    for (SpriteRenderer* s : highlight->GetComponentsInChildren<SpriteRenderer>())
        EXPECT_EQ(s->color().a, JointSplitChooser::kHoverAlpha);
    m.chooser->OnMouseExit();
    EXPECT_FALSE(highlight->activeSelf());
}

// --- Bookkeeping ---------------------------------------------------------------------------------

TEST_F(SplitJointChooserTest, OneChooserPerSplitAnchorWithItsIndex) {
    // The middle anchor is shared by both pieces, but each piece keeps its own list, so markers
    // added to the wood leave the road's list alone.
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}},
                            {{0, 1, Brush::BrushSegment}, {1, 2, Brush::BrushRoad}}});
    Frames(1);
    BaseConnectingPiece* wood = b.piece(0);
    BaseConnectingPiece* road = b.piece(1);
    GameObject* left = b.anchor(0)->gameObject();
    GameObject* middle = b.anchor(1)->gameObject();

    // An anchor without a chooser reads as index 0, so a caller cannot tell it from a chooser set
    // to 0.
    EXPECT_EQ(SplitJointChoosers::GetIndexForAnchor(*wood, middle), 0);
    SplitJointChoosers::AddForAnchor(*wood, middle, 1, false);
    // A second add for the same anchor must reuse the first chooser; the size check below would
    // see 2 otherwise.
    SplitJointChoosers::AddForAnchor(*wood, middle, 1, true);
    ASSERT_EQ(wood->splitChoosers.size(), 1u);
    JointSplitChooser* c = ChooserAt(wood, 0);
    EXPECT_EQ(c->connectedAnchor.get(), middle);
    EXPECT_EQ(c->connectedPiece.get(), wood->gameObject());
    // An update sets the index only.
    EXPECT_FALSE(c->interactable);
    EXPECT_EQ(SplitJointChoosers::GetIndexForAnchor(*wood, middle), 1);
    EXPECT_EQ(SplitJointChoosers::GetIndexForAnchor(*wood, left), 0);

    SplitJointChoosers::AddForAnchor(*wood, left, 0, true);
    ASSERT_EQ(wood->splitChoosers.size(), 2u);
    SplitJointChoosers::SetIndexForAnchor(*wood, left, 1);
    EXPECT_EQ(SplitJointChoosers::GetIndexForAnchor(*wood, left), 1);
    SplitJointChoosers::SetVisibility(*wood, true);
    EXPECT_TRUE(ChooserAt(wood, 0)->interactable);
    EXPECT_TRUE(ChooserAt(wood, 1)->interactable);

    // The handle is copied before the removal, because afterwards the list no longer leads to the
    // object and its deletion could not be observed.
    Handle<GameObject> removed = wood->splitChoosers.at(0);
    // Anchor 2 is not on the wood piece, so this removal has to leave the list as it is.
    SplitJointChoosers::RemoveForAnchor(*wood, b.anchor(2)->gameObject());
    SplitJointChoosers::RemoveForAnchor(*wood, middle);
    ASSERT_EQ(wood->splitChoosers.size(), 1u);
    EXPECT_EQ(ChooserAt(wood, 0)->connectedAnchor.get(), left);
    // The list shrinks at once, while the marker object itself is checked after a frame.
    Frames(1);
    EXPECT_FALSE(removed);

    SplitJointChoosers::AddForAnchor(*road, middle, 0, true);
    EXPECT_EQ(road->splitChoosers.at(0)->transform()->localScale(), Vector3(0.6f, 0.6f, 1.0f));

    Handle<GameObject> kept = wood->splitChoosers.at(0);
    world()->RemoveGameObject(wood->gameObject());
    Frames(1);
    EXPECT_FALSE(kept) << "a piece's choosers go with it";
}

}  // namespace
}  // namespace vz::game::testing
