/*
 * Checks that a bridge can be taken down to a list of records and built again from it. Tests draw
 * a bridge through the editing fixture or write records by hand, load them into the world, and
 * then look at the world's lists, at objects found by id, or at a second snapshot. Level anchors
 * survive a reset and are matched by id, whereas the player's anchors and the pieces are created
 * from the records, in record order. Ids are handed out from 1 as objects are made, so the order
 * of the Anchor calls decides which numbers the records may use. The later tests cover the
 * clean-up after a load and the way through a save file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BridgeEditingFixture.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/LayerMask.h"
#include "engine/storage/AppPaths.h"
#include "pieces/BridgeLayers.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/RoadNewBehaviourScript.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "progress/UserProgressManager.h"
#include "support/TempDir.h"

namespace vz::game::testing {
namespace {

using Record = WorldBehaviourScript::ObjectSaveParameters;
using Type = BaseGamePiece::ObjectType;

// Anchors refer to no other anchors, so both references are 0. With kinematic set, the record
// means an anchor the level already has, and loading looks it up by id instead of creating one.
Record AnchorRecord(int32_t id, Vector2 at, bool kinematic = false, bool split = false) {
    Record r(id, 0, 0, at, static_cast<int32_t>(Type::Anchor));
    r.isKinematic = kinematic;
    r.splitForDrawBridge = split;
    return r;
}

// A piece is placed by its two anchor ids, so its origin is left at the default.
Record PieceRecord(int32_t id, Type type, int32_t a, int32_t b) { return Record(id, a, b, {}, static_cast<int32_t>(type)); }

// Gives null both for an unknown id and for an object without a T, so a caller that is not sure of
// the id should test the result before using it.
template <typename T>
T* ById(int32_t id) {
    GameObject* go = WorldBehaviourScript::Instance()->FindGameObjectByID(id);
    return go ? go->GetComponent<T>() : nullptr;
}

class BridgeRebuilding : public BridgeEditing {
protected:
    // The bridge, rebuilt from its own snapshot after a reset, saves to the same text. A piece's
    // origin is where it stood when it started, which a later drag of an arc's handle leaves
    // behind, so pieces are compared without it.
    void ExpectRoundTrip() {
        Frames(1);
        const std::string before = Canonical(world()->SnapshotBridge());
        // The records are copied out before the reset, since they are all that is left of the
        // bridge once the world is cleared.
        const std::vector<Record> records = world()->SnapshotBridge();
        world()->GUIReset();
        // Shows that the reset really emptied the world; otherwise leftovers of the old bridge
        // could make the second snapshot match by themselves.
        EXPECT_TRUE(world()->GetAllConnectingObjects().empty());
        world()->LoadUserProgressFromParameters(&records);
        Frames(1);
        EXPECT_EQ(Canonical(world()->SnapshotBridge()), before);
    }
    // Takes the records by value, so clearing the origins leaves the caller's list as it was.
    // Anchors keep theirs, because for an anchor the origin is its position. Comparing as JSON
    // text covers the remaining saved fields in one step.
    static std::string Canonical(std::vector<Record> records) {
        for (Record& r : records)
            if (r.objectType != static_cast<int32_t>(Type::Anchor)) r.origin = {};
        return UserProgressManager::GetJSONFromSaveFileString(UserProgressManager::MakeSaveFileWithObjects(records, "", ""));
    }
    void LoadOne(const Record& record) {
        const std::vector<Record> records{record};
        world()->LoadUserProgressFromParameters(&records);
    }
};

TEST_F(BridgeRebuilding, ASnapshotRebuildsToTheSameBridge) {
    // Ids follow creation: left 1, right 2, a 3, b 4, top 5. The check after the round trip relies
    // on this when it looks up b as 4.
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* right = Anchor({6, 0}, true);
    GameObject* a = Anchor({2, 0});
    GameObject* b = Anchor({4, 0});
    GameObject* top = Anchor({3, 1.5f});
    Connect(left, a, Brush::BrushRoad);
    Connect(a, b, Brush::BrushRoad);
    Connect(b, right, Brush::BrushRoad);
    Connect(left, top, Brush::BrushSegmentStrong);
    Connect(a, top, Brush::BrushSegment);
    Connect(top, right, Brush::BrushCableStrong);
    Connect(b, top, Brush::BrushRope);
    GameObject* piston = Connect(a, right, Brush::BrushPiston);
    ASSERT_NE(piston, nullptr);
    // A rate other than the default of 1.0, so that a load which dropped it would show.
    piston->GetComponent<PistonBehaviourScript>()->SetRate(1.25f);
    b->GetComponent<AnchorBehaviourScript>()->SetShouldSplitForDrawBridge();
    Frames(1);

    // Anchors first, level anchors before the player's, then the pieces list by list.
    const std::vector<Record> snapshot = w->SnapshotBridge();
    // Five anchors and eight pieces.
    ASSERT_EQ(snapshot.size(), 13u);
    const std::vector<int32_t> types = [&] {
        std::vector<int32_t> out;
        for (const Record& r : snapshot) out.push_back(r.objectType);
        return out;
    }();
    // Strong wood (3) and plain wood (2) share a list and so keep the order in which they were
    // drawn. The three roads (1) come after them although two of the tools used here were picked
    // later, because the snapshot goes by list and not by time.
    EXPECT_EQ(types, (std::vector<int32_t>{0, 0, 0, 0, 0, 3, 2, 1, 1, 1, 4, 8, 5}));
    EXPECT_TRUE(snapshot[0].isKinematic);
    EXPECT_FALSE(snapshot[2].isKinematic);

    ExpectRoundTrip();
    EXPECT_TRUE(ById<AnchorBehaviourScript>(4)->shouldSplitForDrawBridge);
    // Looked up again from the world's list, since the piston pointer from above belongs to the
    // bridge that the reset removed.
    GameObject* loadedPiston = w->_pistons.front().get();
    EXPECT_FLOAT_EQ(loadedPiston->GetComponent<PistonBehaviourScript>()->GetRate(), 1.25f);
    EXPECT_EQ(w->_anchors.size(), 3u);
    EXPECT_EQ(w->_staticAnchors.size(), 2u);
}

TEST_F(BridgeRebuilding, BadRecordsAreDroppedOneByOneWithALine) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);  // id 1
    const float nan = std::nanf("");
    // Loading goes through the list once, from first to last, so what a record can refer to
    // depends on what stands before it. A refused record does not stop the ones after it.
    const std::vector<Record> records = {
        PieceRecord(20, Type::Road, 2, 3),  // before its anchors: left out
        AnchorRecord(2, {1, 0}),
        AnchorRecord(3, {2, 0}),
        AnchorRecord(4, {nan, 0}),                 // not finite
        AnchorRecord(9, {0, 0}, true),             // no level anchor 9
        AnchorRecord(2, {1, 1}),                   // id taken: a fresh one
        PieceRecord(21, Type::Segment, 2, 3),      // resolves to the anchor that kept id 2
        PieceRecord(22, Type::Segment, 3, 77),     // no anchor 77
        PieceRecord(23, Type::Rope, 21, 3),        // 21 is a piece, not an anchor
        PieceRecord(24, static_cast<Type>(42), 2, 3),  // unknown type
        PieceRecord(25, Type::SuspensionSegment, 2, 3),  // no arc
        PieceRecord(21, Type::Road, 1, 2),         // id taken by the wood: a fresh one
    };
    LogCapture log;
    w->LoadUserProgressFromParameters(&records);

    // A position that is not finite gets the same message as a level anchor that does not exist.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find anchor 4"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find anchor 9"));
    EXPECT_TRUE(log.Contains("names the anchors 3 and 77"));
    EXPECT_TRUE(log.Contains("names the anchors 21 and 3"));
    EXPECT_TRUE(log.Contains("unknown type 42"));
    EXPECT_TRUE(log.Contains("has no arc"));
    EXPECT_TRUE(log.Contains("Record id 2 is already in use"));
    EXPECT_TRUE(log.Contains("Record id 21 is already in use"));

    // Ids 2 and 3 plus the duplicate of 2, which is kept under a new id. Level anchor 1 is held in
    // a separate list and is not counted.
    ASSERT_EQ(w->_anchors.size(), 3u);
    // The first record to claim id 2 keeps it; the later one at (1, 1) must not move or replace
    // it.
    EXPECT_EQ(At(w->FindGameObjectByID(2)), (Vector2{1, 0}));
    auto* second = w->_anchors[2]->GetComponent<AnchorBehaviourScript>();
    EXPECT_EQ(At(second->gameObject()), (Vector2{1, 1}));
    EXPECT_EQ(second->objectID, 4);  // the next free id once 1, 2 and 3 were taken
    ASSERT_EQ(w->_segments.size(), 1u);
    // The wood came first and holds 21, so the road that asks for the same id has to take another.
    // It is still built, because its anchors 1 and 2 both resolve.
    EXPECT_EQ(ById<BaseConnectingPiece>(21)->objectType, Type::Segment);
    ASSERT_EQ(w->_roads.size(), 1u);
    auto* road = w->_roads.front()->GetComponent<BaseConnectingPiece>();
    EXPECT_NE(road->objectID, 21);
    EXPECT_TRUE(w->_ropes.empty());
    EXPECT_TRUE(w->_suspensionSegments.empty());
}

TEST_F(BridgeRebuilding, FixedAnchorsTakeTheSplitTheRecordsGive) {
    WorldBehaviourScript* w = world();
    auto* kept = Anchor({0, 0}, true)->GetComponent<AnchorBehaviourScript>();   // 1: split before, not in the list
    auto* named = Anchor({4, 0}, true)->GetComponent<AnchorBehaviourScript>();  // 2: split by its record
    // Split before the load and absent from the records, so the load has to clear the flag and not
    // merely set it where a record asks for it.
    kept->SetShouldSplitForDrawBridge();
    ASSERT_TRUE(kept->shouldSplitForDrawBridge);
    // The position (99, 99) is far from where the level has anchor 2, so using it would be
    // noticed.
    const std::vector<Record> records = {AnchorRecord(2, {99, 99}, true, true), AnchorRecord(3, {2, 0}),
                                         PieceRecord(4, Type::Road, 3, 2)};
    w->LoadUserProgressFromParameters(&records);
    EXPECT_FALSE(kept->shouldSplitForDrawBridge);
    EXPECT_TRUE(named->shouldSplitForDrawBridge);
    // The level's anchor stays where the level put it.
    EXPECT_EQ(At(named->gameObject()), (Vector2{4, 0}));
    // No recorded side: the anchor's own chooser picks one, as it would for a drawn piece.
    auto* road = ById<BaseConnectingPiece>(4);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->GetSplitJointIndexForAnchor(named->gameObject()),
              named->GetSplitJointChooserIndexForConnectingPiece(*road));

    // An empty list only unsplits the level's anchors.
    w->GUIReset();
    const std::vector<Record> none;
    w->LoadUserProgressFromParameters(&none);
    EXPECT_FALSE(named->shouldSplitForDrawBridge);
    EXPECT_TRUE(w->_anchors.empty());
    // A null list is accepted as well; the call only has to return.
    w->LoadUserProgressFromParameters(nullptr);
}

TEST_F(BridgeRebuilding, PistonRatesOnLoadAndOnUndoRebuild) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    Anchor({3, 0}, true);
    // Both records ask for id 3, the first number free after the two level anchors. That works
    // because each row resets the bridge before it builds its own piston.
    Record fast = PieceRecord(3, Type::Piston, 1, 2);
    fast.rate = 1.4f;
    Record plain = PieceRecord(3, Type::Piston, 1, 2);
    struct Row {
        const char* name;
        Record record;
        bool undoRebuild;
        float rate;
    };
    // On a load, rate 0 counts as "not given" and leaves the default 1.0. On an undo rebuild the
    // rate is applied as it stands, and 0 then reads back as 0.5, so the two paths cannot share
    // one rule.
    const std::vector<Row> rows = {
        {"load with a rate", fast, false, 1.4f},
        {"load with rate 0 keeps the default", plain, false, 1.0f},
        {"undo rebuild applies even rate 0", plain, true, 0.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        w->GUIReset();
        if (r.undoRebuild)
            w->RecoverDeleteUndoOperation({r.record}, false);
        else
            LoadOne(r.record);
        auto* piston = ById<PistonBehaviourScript>(3);
        ASSERT_NE(piston, nullptr);
        EXPECT_FLOAT_EQ(piston->GetRate(), r.rate);
    }
}

TEST_F(BridgeRebuilding, ASavedArcComesBackWithItsAnchorsSegmentsAndHandle) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* right = Anchor({6, 0}, true);
    GameObject* arcObject = Connect(left, right, Brush::BrushSuspension);
    ASSERT_NE(arcObject, nullptr);
    Frames(1);
    auto* arc = arcObject->GetComponent<SuspensionBehaviourScript>();
    arc->MoveHandleVerticallyBy(0.7f);  // a sag the player chose, not the first one
    const float sag = arc->segmentHeight;
    const size_t innerAnchors = arc->_anchors.size();
    ASSERT_GE(innerAnchors, 2u);
    // A chain with n inner anchors has n + 1 segments: with two of them, three segments lead from
    // one end to the other.
    ASSERT_EQ(arc->_segments.size(), innerAnchors + 1);

    ExpectRoundTrip();
    ASSERT_EQ(w->_suspensions.size(), 1u);
    // The arc pointer from before the round trip belongs to the arc the reset took away, so the
    // rebuilt one is fetched from the world.
    auto* loaded = w->_suspensions.front()->GetComponent<SuspensionBehaviourScript>();
    ASSERT_EQ(loaded->_anchors.size(), innerAnchors);
    ASSERT_EQ(loaded->_segments.size(), innerAnchors + 1);
    // The sag is compared with a tolerance of a millimetre instead of exactly.
    EXPECT_NEAR(loaded->segmentHeight, sag, 1e-3f);
    // Inner anchors in chain order, each owned by the arc and fixed to it.
    GameObject* previous = loaded->anchorA.get();
    for (size_t i = 0; i < innerAnchors; ++i) {
        auto* anchor = loaded->_anchors[i]->GetComponent<AnchorBehaviourScript>();
        EXPECT_EQ(anchor->parentObject.get(), loaded->gameObject());
        EXPECT_FALSE(anchor->isMovable);
        EXPECT_TRUE(anchor->isPartOfSuspension);
        // Segment i must touch the anchor reached so far, which is anchorA for i = 0 and inner
        // anchor i - 1 after that. Right counts alone would not notice segments loaded in a
        // different order.
        auto* segment = loaded->_segments[i]->GetComponent<BaseConnectingPiece>();
        EXPECT_EQ(segment->parentObject.get(), loaded->gameObject());
        EXPECT_TRUE(segment->GetOtherAnchor(previous) != nullptr);
        previous = anchor->gameObject();
    }
    ASSERT_TRUE(loaded->movingHandle);
    EXPECT_TRUE(loaded->movingHandle->activeSelf());

    // The handle reshapes the loaded arc exactly as it reshapes a drawn one.
    auto positions = [](SuspensionBehaviourScript* s) {
        std::vector<Vector2> out;
        for (const auto& h : s->_anchors) out.push_back(At(h.get()));
        return out;
    };
    loaded->MoveHandleVerticallyBy(-0.3f);
    const std::vector<Vector2> afterLoad = positions(loaded);
    const std::string loadedSave = w->SaveUserProgressToBase64String();
    w->GUIReset();
    Frames(1);
    // The level anchors outlive the reset, so the new arc hangs between the same two points.
    GameObject* drawn = Connect(w->_staticAnchors[0].get(), w->_staticAnchors[1].get(), Brush::BrushSuspension);
    Frames(1);
    auto* fresh = drawn->GetComponent<SuspensionBehaviourScript>();
    // Repeats both moves. The loaded arc received 0.7 through its save and -0.3 by hand, so equal
    // shapes mean the save lost nothing that the handle works from.
    fresh->MoveHandleVerticallyBy(0.7f);
    fresh->MoveHandleVerticallyBy(-0.3f);
    const std::vector<Vector2> afterDraw = positions(fresh);
    ASSERT_EQ(afterLoad.size(), afterDraw.size());
    for (size_t i = 0; i < afterLoad.size(); ++i) {
        EXPECT_NEAR(afterLoad[i].x, afterDraw[i].x, 1e-3f);
        EXPECT_NEAR(afterLoad[i].y, afterDraw[i].y, 1e-3f);
    }
    EXPECT_FALSE(loadedSave.empty());
}

// A tutorial that would refuse every road must not take roads off a loaded bridge.
class RefusingTutorial : public RecordingFeedback {
public:
    bool TutorialConstrainsExist() const override { return true; }
    bool TutorialCanConnectPoints(Vector2, Vector2, BrushType) const override { return false; }
};

TEST_F(BridgeRebuilding, EveryRoadOfASavedBridgeSurvivesTheCleanUp) {
    WorldBehaviourScript* w = world();
    // A deck of roads at every 15-degree step the road tool allows, each at its full 2 m.
    std::vector<GameObject*> deck{Anchor({0, 0}, true)};
    Vector2 at{0, 0};
    for (int degrees : {0, 15, 30, 45, -45, -30, -15, 0, 60, -60}) {
        const float r = static_cast<float>(degrees) * 3.1415927f / 180.0f;
        at = at + Vector2{2.0f * std::cos(r), 2.0f * std::sin(r)};
        // Positions are rounded to hundredths, which makes the steps slightly uneven: at 15
        // degrees the step (1.9319, 0.5176) ends up as (1.93, 0.52), 1.9988 long.
        at = {std::round(at.x * 100.0f) / 100.0f, std::round(at.y * 100.0f) / 100.0f};
        deck.push_back(Anchor(at));
        // The new anchor has just been appended, so the one before it is the previous end of the
        // deck.
        ASSERT_NE(Connect(deck[deck.size() - 2], deck.back(), Brush::BrushRoad), nullptr);
    }
    const size_t roads = w->_roads.size();
    Frames(1);
    const std::vector<Record> records = w->SnapshotBridge();
    auto refusing = std::make_shared<RefusingTutorial>();
    // Installed after the drawing is done, so only the load and the clean-up meet the refusal.
    w->SetFeedback(refusing);
    w->GUIReset();
    w->LoadUserProgressFromParameters(&records);
    EXPECT_EQ(w->_roads.size(), roads);
    // Called once more by hand: a second pass over a bridge that was already loaded must not take
    // roads off either.
    w->SanitizeCurrentUserGroup();
    EXPECT_EQ(w->_roads.size(), roads);
}

TEST_F(BridgeRebuilding, TheCleanUpTakesOffOverlongPiecesAndBlockedRoads) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);  // 1
    // Comes before the lookup of "Vehicles_1" below, which finds the layer by its name.
    BridgeLayers::EnsureNamed();
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition(Vector3{11.0f, 0.0f, 0.0f});
    car->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    car->SetLayer(LayerMask::NameToLayer("Vehicles_1"));
    // The car covers x 10.8 to 11.2, in the middle of road 7. The rope from (0, 0) to (10, 0) ends
    // before it and is 10 m long, so it shows that the length limit does not apply to ropes. Wood
    // 8 is exactly 2 m and shows that this length is still allowed.
    const std::vector<Record> records = {
        AnchorRecord(2, {3, 0}), AnchorRecord(3, {10, 0}), AnchorRecord(4, {12, 0}), AnchorRecord(5, {3, 2}),
        PieceRecord(6, Type::Road, 1, 2),     // 3 m: too long for a road
        PieceRecord(7, Type::Road, 3, 4),     // through the car
        PieceRecord(8, Type::Segment, 2, 5),  // 2 m wood stays
        PieceRecord(9, Type::Rope, 1, 3),     // ropes have no maximum
    };
    LogCapture log;
    w->LoadUserProgressFromParameters(&records);
    EXPECT_TRUE(log.Contains("OE: "));
    EXPECT_TRUE(log.Contains("is 3 (max: 2)"));
    EXPECT_TRUE(log.Contains("Removing road overlap on load"));
    EXPECT_TRUE(w->_roads.empty());
    EXPECT_EQ(w->_segments.size(), 1u);
    EXPECT_EQ(w->_ropes.size(), 1u);
    // Neither a refund nor an undo step for what the clean-up took.
    EXPECT_FALSE(w->UndoQueue()->AnythingLeftToUndo());
}

TEST_F(BridgeRebuilding, ARoadMissingAnAnchorSavesNoRecord) {
    GameObject* a = Anchor({0, 0});
    GameObject* b = Anchor({1, 0});
    GameObject* road = Connect(a, b, Brush::BrushRoad);
    ASSERT_NE(road, nullptr);
    auto* piece = road->GetComponent<RoadNewBehaviourScript>();
    // The same road gives a record while both anchors are set, so the empty result below comes
    // from the missing anchor alone.
    ASSERT_TRUE(piece->GetSaveParameters().has_value());
    piece->anchorB = nullptr;
    EXPECT_FALSE(piece->GetSaveParameters().has_value());
}

TEST_F(BridgeRebuilding, LoadingASlotFileRebuildsTheBridge) {
    vz::testing::TempDir temp;
    AppPaths::SetDataRoot(temp.path());
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* right = Anchor({4, 0}, true);
    GameObject* mid = Anchor({2, 0});
    Connect(left, mid, Brush::BrushRoad);
    Connect(mid, right, Brush::BrushRoad);
    Frames(1);
    // Taken without a display name, and the slot below is saved as "mine". The equal text after
    // loading shows that the slot's name does not become part of the bridge.
    const std::string before = w->SaveUserProgressToBase64String();
    const std::string path = (temp.path() / "bridge.save").string();
    ASSERT_TRUE(w->GUISaveTo(path, "mine"));
    w->GUIReset();
    EXPECT_TRUE(w->_roads.empty());
    EXPECT_EQ(w->budgetSpent, 0);

    w->GUILoadFromFullFilePath(path, true);
    Frames(1);
    EXPECT_EQ(w->_roads.size(), 2u);
    EXPECT_EQ(w->SaveUserProgressToBase64String(), before);
    // Two roads of 2 m at 400 each. The reset had brought the sum to 0, so loaded pieces are
    // charged like drawn ones.
    EXPECT_EQ(w->budgetSpent, 800);

    // A file that is not there, or holds no bridge, leaves the bridge empty.
    for (const std::string& bad : {(temp.path() / "missing.save").string(), path + ".broken"}) {
        if (bad.ends_with(".broken")) {
            FILE* f = std::fopen(bad.c_str(), "wb");
            std::fputs("not a bridge", f);
            std::fclose(f);
        }
        // On the first pass the bridge with two roads is still standing, so this also shows that a
        // load which finds nothing clears what was there.
        w->GUILoadFromFullFilePath(bad, false);
        Frames(1);
        EXPECT_TRUE(w->_roads.empty()) << bad;
        EXPECT_EQ(w->_anchors.size(), 0u) << bad;
    }
    AppPaths::SetDataRoot({});
}

}  // namespace
}  // namespace vz::game::testing
