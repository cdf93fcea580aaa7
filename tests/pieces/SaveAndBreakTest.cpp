/*
 * Checks the save records that anchors and pieces produce, and what a break changes during a run.
 * The record tests build a small bridge, set links such as parentObject or anchorB by hand and
 * compare each result field by field with a literal record. The break tests call StartRun first,
 * because the joint they snap belongs to a run, and then read the element's flags, the world's
 * maxStress and the crack sounds now playing. The colour test needs neither a bridge nor a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeBuilder.h"
#include "core/StaticStrings.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseDistancePiece.h"
#include "pieces/SegmentBehaviourScript.h"
#include "pieces/SegmentStrongerBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;
using Params = WorldBehaviourScript::ObjectSaveParameters;

// Uses EXPECT throughout, so one wrong field does not hide the others. A failure is reported at
// the line in here, not at the caller's, so the printed values have to tell which record was
// meant.
void ExpectRecord(const Params& got, const Params& want) {
    EXPECT_EQ(got.objectType, want.objectType);
    EXPECT_EQ(got.origin, want.origin);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.anchorAID, want.anchorAID);
    EXPECT_EQ(got.anchorBID, want.anchorBID);
    EXPECT_EQ(got.parentID, want.parentID);
    EXPECT_EQ(got.splitForDrawBridge, want.splitForDrawBridge);
    EXPECT_EQ(got.inverse, want.inverse);
    EXPECT_EQ(got.rate, want.rate);
    EXPECT_EQ(got.splitAID, want.splitAID);
    EXPECT_EQ(got.splitBID, want.splitBID);
    EXPECT_EQ(got.isKinematic, want.isKinematic);
}

// Takes no inverse or rate: both keep the defaults of Params, so ExpectRecord demands those
// defaults of the tested element as well.
Params Record(int32_t objectType, Vector2 origin, int32_t id, int32_t a, int32_t b, int32_t parent, bool split,
              int32_t splitA, int32_t splitB, bool kinematic) {
    Params p;
    p.objectType = objectType;
    p.origin = origin;
    p.id = id;
    p.anchorAID = a;
    p.anchorBID = b;
    p.parentID = parent;
    p.splitForDrawBridge = split;
    p.splitAID = splitA;
    p.splitBID = splitB;
    p.isKinematic = kinematic;
    return p;
}

// The level creator's wrapper around a sandbox anchor; recognised by its class name.
namespace creator_stand_in {
struct CreatorAnchorContainer : Component {};
}  // namespace creator_stand_in

using SaveRecords = PiecesTest;

TEST_F(SaveRecords, EveryFieldOfAnchorsAndPieces) {
    Bridge b = BuildBridge({{{{1.25f, 0.5f}, true}, {{3, 0.5f}}, {{2, 2}}},
                            {{1, 0, Brush::BrushSegment}, {2, 1, Brush::BrushSegmentStrong}}});
    // Start-up has to run before the records are read, since it sorts the ends of a piece.
    Frames(1);
    // An arc's generated anchor and segment name it as their parent; a split anchor marks its ends.
    GameObject* arc = GameObject::Create("arc");
    auto* arcPiece = arc->AddComponent<BaseConnectingPiece>();
    arcPiece->objectType = Type::Suspension;
    // Far from the IDs 1 to 5 that the bridge uses, so a parent of 77 can only come from the arc.
    arcPiece->objectID = 77;
    b.anchor(2)->parentObject = arc;
    b.piece(1)->parentObject = arc;
    b.anchor(1)->shouldSplitForDrawBridge = true;

    // IDs count from 1 through the anchors and then the pieces, so anchor index 0 is ID 1 and
    // piece index 0 is ID 4. An anchor saves 0 for both of its anchor IDs and -1 when it has no
    // parent.
    ExpectRecord(*b.anchor(0)->GetSaveParameters(), Record(0, {1.25f, 0.5f}, 1, 0, 0, -1, false, -1, -1, true));
    ExpectRecord(*b.anchor(1)->GetSaveParameters(), Record(0, {3, 0.5f}, 2, 0, 0, -1, true, -1, -1, false));
    ExpectRecord(*b.anchor(2)->GetSaveParameters(), Record(0, {2, 2}, 3, 0, 0, 77, false, -1, -1, false));
    // Drawn from right to left: the record names the anchors left first, as start-up put them.
    ExpectRecord(*b.piece(0)->GetSaveParameters(), Record(2, {2.125f, 0.5f}, 4, 1, 2, -1, false, -1, 0, false));
    // The origin is the midpoint of the ends: (2, 2) and (3, 0.5) give (2.5, 1.25). Anchor 3 comes
    // before anchor 2 because its x is smaller, not because of its ID.
    ExpectRecord(*b.piece(1)->GetSaveParameters(), Record(3, {2.5f, 1.25f}, 5, 3, 2, 77, false, -1, 0, false));
    EXPECT_TRUE(b.anchor(2)->IsPartOfSuspensionBridge());
    EXPECT_FALSE(b.anchor(2)->CanBeDeleted());
    EXPECT_FALSE(b.piece(1)->CanBeMoved());
    EXPECT_TRUE(b.piece(0)->CanBeDeleted());

    // Inside a creator container, the container's world position is the saved origin.
    GameObject* box = GameObject::Create("container");
    box->AddComponent<creator_stand_in::CreatorAnchorContainer>();
    box->transform()->SetPosition(Vector3{5.0f, 6.0f, -3.0f});
    b.anchor(0)->transform()->SetParent(box->transform(), false);
    // The anchor was built at (1.25, 0.5), so (5, 6) can only be the container's position; its z
    // is dropped.
    EXPECT_EQ(b.anchor(0)->GetSaveParameters()->origin, (Vector2{5.0f, 6.0f}));

    // A piece missing an anchor saves nothing; a bare base element neither.
    b.piece(0)->anchorB = nullptr;
    EXPECT_FALSE(b.piece(0)->GetSaveParameters().has_value());
    EXPECT_FALSE(arcPiece->GetSaveParameters().has_value());
}

// The constructors differ in the parent: 0 from the default one, -1, the value for no parent, from
// the full one. The full one takes ID, anchor A, anchor B, origin and type, in that order.
TEST(SaveRecordConstruction, DefaultsOfBothConstructors) {
    Params plain;
    ExpectRecord(plain, Record(0, {0, 0}, 0, 0, 0, 0, false, -1, -1, false));
    Params full(9, 3, 4, {1, 2}, 5);
    ExpectRecord(full, Record(5, {1, 2}, 9, 3, 4, -1, false, -1, -1, false));
}

// Breaks, with the silent mixer so that crack sounds can be counted.
class Breaks : public PiecesTest {
protected:
    static void SetUpTestSuite() {
        Application::SetHeadless(true);
        SoundSystem::Instance().Init(VZ_SOURCE_DIR "/data/sounds");
    }
    // Sums over the four crack sounds, so it does not matter which one a break plays. It counts
    // what is playing at this moment, so the tests read it right after a break, with no frames in
    // between.
    static int Cracks() {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += SoundSystem::Instance().PlayingCount("crack_" + std::to_string(i));
        return n;
    }
};

TEST_F(Breaks, ReportedOnceButCrackedEveryTime) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{1.5f, 0}}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    int broken = 0;
    Messenger::AddListener(StaticStrings::JointBroken, [&broken] { ++broken; });
    StartRun();
    auto* piece = static_cast<BaseDistancePiece*>(b.piece(0));
    ASSERT_NE(piece->distanceJoint.get(), nullptr);

    piece->BreakJoint(900.0f);
    EXPECT_TRUE(piece->isBroken);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(world()->maxStress, 900.0f);
    EXPECT_EQ(piece->distanceJoint.get(), nullptr);
    EXPECT_FALSE(piece->meshObject->GetComponent<Renderer>()->enabled());
    EXPECT_EQ(Cracks(), 1);

    // A force above the 900 on record: if this break were reported too, maxStress would rise to
    // 1200.
    piece->BreakJoint(1200.0f);
    piece->ForceBreak();
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(world()->maxStress, 900.0f);
    EXPECT_EQ(Cracks(), 2);  // the second break cracks again; the forced one does not break again

    world()->StopSimulation();
    EXPECT_TRUE(piece->meshObject->GetComponent<Renderer>()->enabled());
    // The stop brings the mesh back; the cleared flag and the new joint are checked only once the
    // next run has started.
    StartRun();
    EXPECT_FALSE(piece->isBroken);
    EXPECT_NE(piece->distanceJoint.get(), nullptr);
}

// A forced break reports force 0 (a run's record starts at -1, so it still counts as broken);
// the base element's own forced break reports 1.
TEST_F(Breaks, ForcedBreaks) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{1.5f, 0}}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    StartRun();
    b.piece(0)->ForceBreak();
    EXPECT_TRUE(b.piece(0)->isBroken);
    EXPECT_EQ(world()->maxStress, 0.0f);
    // With the piece's 0 already on record, the rise to 1 can only come from the anchor.
    b.anchor(1)->ForceBreak();
    EXPECT_TRUE(b.anchor(1)->isBroken);
    EXPECT_EQ(world()->maxStress, 1.0f);
    b.anchor(1)->ForceBreak();
    EXPECT_EQ(world()->maxStress, 1.0f);
}

TEST_F(Breaks, ExplodingAnchorBreaksItsOwnPiecesOncePerRun) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{1.5f, 0}}, {{3, 0}, true}}, {{0, 1}, {1, 2}}});
    Frames(1);
    StartRun();
    AnchorBehaviourScript* middle = b.anchor(1);
    middle->ExplodeAnchor({0.0f, 50.0f});
    EXPECT_TRUE(middle->exploded);
    EXPECT_TRUE(b.piece(0)->isBroken);
    EXPECT_TRUE(b.piece(1)->isBroken);
    // Compared with itself after the second explosion, so the test does not depend on how many
    // cracks the first one plays.
    int cracks = Cracks();
    middle->ExplodeAnchor({0.0f, 50.0f});
    EXPECT_EQ(Cracks(), cracks);
    world()->StopSimulation();
    StartRun();
    EXPECT_FALSE(middle->exploded);
}

using BrokenColours = vz::testing::EngineTest;

TEST_F(BrokenColours, PerMaterial) {
    GameObject* go = GameObject::Create("pieces");
    auto* wood = go->AddComponent<SegmentBehaviourScript>();
    auto* steel = go->AddComponent<SegmentStrongerBehaviourScript>();
    auto* plain = go->AddComponent<BaseConnectingPiece>();
    EXPECT_EQ(wood->GetBrokenColor(), (Color{110.0f / 255.0f, 66.5f / 255.0f, 5.0f / 255.0f, 0.5f}));
    EXPECT_EQ(steel->GetBrokenColor(), (Color{100.0f / 255.0f, 100.0f / 255.0f, 110.0f / 255.0f, 1.0f}));
    EXPECT_EQ(plain->GetBrokenColor(), Color::white());
    // No frame has run, so the type is already set when AddComponent returns.
    EXPECT_EQ(wood->objectType, Type::Segment);
    EXPECT_EQ(steel->objectType, Type::SegmentStrong);
}

}  // namespace
}  // namespace vz::game::testing
