/*
 * Checks ship events from level preparation to completion: where the boat is put, what the
 * building preview shows, how the boat crosses and what remains of it afterwards. Tests add their
 * events to the fixture's level first and then call PrepareLevel, which hands over a graph and
 * builds the queue. Some then start the event directly, while others run the whole simulation so
 * that the group start, the delay and the stop reach the event through the level. Expected values
 * follow from a craft of known size and a crossing that lasts six seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../../pieces/BridgeBuilder.h"
#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "levels/EventBridgeIntersector.h"
#include "levels/EventShip.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/NodeEventManager.h"
#include "levels/NodeSystem.h"
#include "levels/ShipBehaviour.h"
#include "pieces/BridgeLayers.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// A craft whose numbers are known: root modelled at height 2, a size box 10 long centred at z 1.
GameObject* BuildMeasuredCraft(Transform* parent) {
    GameObject* root = GameObject::Create("Measured", parent);
    root->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    GameObject* size = GameObject::Create("Size", root->transform());
    auto* box = size->AddComponent<BoxCollider>();
    box->SetSize({1.0f, 1.0f, 10.0f});
    box->SetCenter({0.0f, 0.0f, 1.0f});
    // The box serves as a measure here: the length and offset are still read from it while it is
    // disabled.
    box->SetEnabled(false);
    auto* ship = root->AddComponent<ShipBehaviour>();
    ship->displayName = "MEASURED";
    ship->shipSizeCollider3D = Handle<GameObject>(size);
    return root;
}

// Builds the smallest level the events can run in: a root tagged Level that carries the
// NodeEventManager, with children tagged Events and Layout. The two optional times stay empty
// until the group start is broadcast and the manager reports that its events are complete.
class ShipEvents : public PiecesTest {
public:
    void SetUp() override {
        PiecesTest::SetUp();
        BridgeLayers::EnsureNamed();
        PrefabManager::Instance();
        TemplateRegistry::Register("testMeasuredCraft", BuildMeasuredCraft);
        // A bare object with no ShipBehaviour, for events whose craft has neither a length nor a
        // name to offer.
        TemplateRegistry::Register("testPlainCraft", [](Transform* p) { return GameObject::Create("Plain", p); });
        level = GameObject::Create("Level");
        level->SetTag("Level");
        runTime = level->AddComponent<NodeEventManager>();
        runTime->onAllEventsComplete = [this] { judgedAt = Time::timeAsDouble(); };
        events = GameObject::Create("Events", level->transform());
        events->SetTag("Events");
        GameObject::Create("Layout", level->transform())->SetTag("Layout");
        Messenger::AddListener<int>(StaticStrings::NodeManagerGroupStart, [this](int) {
            if (!groupStartedAt) groupStartedAt = Time::timeAsDouble();
        });
    }

    // Instantiates the ordinary ship event prefab and, for another event type, swaps the EventShip
    // component for a T on the same object, so the rest of the prefab is shared. Call it before
    // PrepareLevel, because the queue is built from the events present then.
    template <typename T = EventShip>
    T* AddShipEvent(const char* craft, Vector3 at = {}, float delay = 0.0f) {
        GameObject* go = PrefabManager::Instance()->eventShip.Instantiate(events->transform());
        if constexpr (!std::is_same_v<T, EventShip>) {
            // Removed at once and not at the end of the frame, so the object does not carry two
            // event components when the level is prepared.
            DestroyImmediate(go->GetComponent<EventShip>());
            go->AddComponent<T>();
        }
        go->transform()->SetPosition(at);
        T* e = go->GetComponent<T>();
        e->shipPrefab = Prefab{craft};
        // Matches group 0, the one group that PrepareLevel creates.
        e->order = 0;
        e->delay = delay;
        return e;
    }

    // Builds the event queue of a level with one group, as the loader would.
    void PrepareLevel() {
        // The graph has a single group and is moved into the manager, so it must be finished,
        // branches and leaves included, before SetNodeSystem. One frame then runs before the queue
        // is built.
        NodeSystem graph;
        graph.CreateNewGroup(0);
        graph.CalculateBranchesAndLeaves();
        runTime->SetNodeSystem(std::move(graph));
        Frames(1);
        runTime->PrepareEventQueue(level);
    }

    // The water reaches from x = −10 to x = 10, so a boat at x = 0 crosses its middle. The width
    // is set before a frame has run on the new object.
    static void MakeWater() {
        GameObject* water = PrefabManager::Instance()->waterMesh2Units.Instantiate();
        water->transform()->SetPosition({-10.0f, -4.0f, 0.0f});
        water->GetComponent<KelvaWaterShaderController>()->waterWidth = 20;
    }

    GameObject* level = nullptr;
    GameObject* events = nullptr;
    NodeEventManager* runTime = nullptr;
    std::optional<double> groupStartedAt;
    std::optional<double> judgedAt;
};

TEST_F(ShipEvents, TheBoatIsPlacedBehindTheLevelFromItsLengthAndModelledHeight) {
    EventShip* e = AddShipEvent("testMeasuredCraft", {3.0f, 0.0f, 0.0f});
    PrepareLevel();
    GameObject* boat = e->GetShipObject();
    ASSERT_NE(boat, nullptr);
    EXPECT_FALSE(boat->activeSelf());
    EXPECT_FLOAT_EQ(e->shipLengthZ(), 10.0f);
    EXPECT_FLOAT_EQ(e->shipLengthZOffset(), 1.0f);
    // 10 × 0.5 − 1 + 8 deep, 2.0 − 1.75 high.
    EXPECT_EQ(boat->transform()->position(), Vector3(3.0f, 0.25f, 12.0f));
    EXPECT_EQ(e->GetDisplayString(), "MEASURED");

    // Called directly, so the crossing begins without a simulation or a group start.
    e->StartActualEvent();
    EXPECT_TRUE(boat->activeSelf());
    // 180 frames are 3 s of the 6 s crossing: 26 / 6 × 3 = 13 units, which takes the boat from 12
    // to −1.
    Frames(3 * 60);
    // Halfway through its 26 units toward the viewer.
    EXPECT_NEAR(boat->transform()->position().z, 12.0f - 13.0f, 0.1f);
}

TEST_F(ShipEvents, AnEventWithoutAShipComponentIsAnIntersector) {
    EventShip* e = AddShipEvent("testPlainCraft");
    EXPECT_EQ(e->GetDisplayString(), "INTERSECTOR");
    EventShip* none = AddShipEvent("");
    EXPECT_EQ(none->GetDisplayString(), "INTERSECTOR");
    PrepareLevel();
    // No outline to show, no boat to cross: the event still completes.
    EXPECT_EQ(e->editorObject->GetComponent<MeshFilter>(), nullptr);
    e->StartActualEvent();
    // The full six seconds, plus two frames of slack for the completion to be noticed.
    Frames(6 * 60 + 2);
    EXPECT_TRUE(e->HasCompleted());
}

TEST_F(ShipEvents, TheBuildingPreviewIsTheHullOutlineAtTheBoatsHeight) {
    EventShip* e = AddShipEvent("shipPaddleboatLarge");
    PrepareLevel();
    GameObject* preview = e->editorObject.get();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->activeSelf());
    auto* filter = preview->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const Mesh& mesh = *filter->sharedMesh();
    EXPECT_GE(mesh.triangles().size(), 3u);
    EXPECT_EQ(preview->GetComponent<MeshRenderer>()->sharedMaterial(), PrefabManager::Instance()->shipColliderMaterial);
    // It straddles the waterline, at the event's height, as the boat will.
    EXPECT_LT(mesh.bounds().min().y, 0.0f);
    EXPECT_GT(mesh.bounds().max().y, 1.0f);
    runTime->PrepareForSimulation();
    EXPECT_FALSE(preview->activeSelf());
}

TEST_F(ShipEvents, AnIntersectorMakesItsBoatInFrontOfItsDepthAndDestroysItAtTheEnd) {
    auto* e = AddShipEvent<EventBridgeIntersector>("testMeasuredCraft", {1.0f, 2.0f, 0.5f});
    e->transform()->SetLocalScale({1.0f, 1.0f, 4.0f});
    // Preparation replaces the component's initial 20 s with 6 s, so the frame counts below are
    // valid only after PrepareLevel.
    EXPECT_FLOAT_EQ(e->timeDuration, 20.0f);
    PrepareLevel();
    EXPECT_FLOAT_EQ(e->timeDuration, 6.0f);
    // A plain ship event already has its hidden boat at this point; the intersector creates one
    // when it starts.
    EXPECT_EQ(e->GetShipObject(), nullptr);
    e->StartActualEvent();
    // A handle reads as null once its object is destroyed, which lets the last check look at the
    // boat after its end. A raw pointer would dangle there.
    Handle<GameObject> boat(e->GetShipObject());
    ASSERT_NE(boat.get(), nullptr);
    EXPECT_FLOAT_EQ(boat->transform()->position().z, 0.5f + 7.0f);
    Frames(3 * 60);
    // Halfway through its 14 units toward the viewer.
    EXPECT_NEAR(boat->transform()->position().z, 7.5f - 7.0f, 0.1f);
    Frames(3 * 60 + 2);
    EXPECT_TRUE(e->HasCompleted());
    EXPECT_EQ(e->GetShipObject(), nullptr);
    EXPECT_EQ(boat.get(), nullptr);
}

// The whole run: a level with a high and a low road over the water and a ship event delayed 1.5 s.
struct RunOutcome {
    bool lowBroken = false;
    bool highBroken = false;
    // Negative means not completed yet; a measured time is never below zero, so the two cannot be
    // confused.
    double completedAfter = -1.0;
    bool boatHidden = false;
};

TEST_F(ShipEvents, ABoatCrossesUnderTheBridgeBreaksTheLowRoadAndCompletesOnTimeAtAnyFrameRate) {
    std::optional<RunOutcome> first;
    for (double fps : {30.0, 60.0, 240.0}) {
        SCOPED_TRACE(::testing::Message() << fps << " fps");
        // The framework calls SetUp once per test, so the level is rebuilt by hand for each rate.
        // The order keeps the calls paired with the framework's own SetUp before the body and
        // TearDown after it.
        TearDown();
        SetUp();
        MakeWater();
        EventShip* e = AddShipEvent("shipPaddleboatLarge", {0.0f, 0.0f, 0.0f}, 1.5f);
        PrepareLevel();
        BridgePlan plan;
        plan.anchors = {{{-2.0f, 0.5f}, true}, {{2.0f, 0.5f}, true}, {{-2.0f, 4.0f}, true}, {{2.0f, 4.0f}, true}};
        // The numbers index the anchors: piece 0 is the low road at height 0.5 and piece 1 the
        // high road at height 4.
        plan.pieces = {{0, 1, Brush::BrushRoad}, {2, 3, Brush::BrushRoad}};
        Bridge bridge = BuildBridge(plan);
        world()->StartSimulation();
        RunOutcome out;
        bool shownEarly = false;
        // Nine seconds cover the 1.5 s delay and the 6 s crossing with 1.5 s to spare; at 30 fps
        // that is 270 frames.
        for (int i = 0; i < static_cast<int>(9.0 * fps); ++i) {
            MainLoop::Instance().Frame(1.0 / fps);
            // The small margin keeps a frame that lands on 1.5 s, give or take rounding, from
            // counting as early.
            if (groupStartedAt && !e->HasCompleted() && Time::timeAsDouble() - *groupStartedAt < 1.5 - 1e-6)
                shownEarly = shownEarly || e->GetShipObject()->activeSelf();
            // The negative start value lets just the first completed frame write the time; later
            // frames would otherwise keep raising it.
            if (e->HasCompleted() && out.completedAfter < 0.0) out.completedAfter = Time::timeAsDouble() - *groupStartedAt;
        }
        EXPECT_FALSE(shownEarly);
        out.lowBroken = bridge.piece(0)->IsBroken();
        out.highBroken = bridge.piece(1)->IsBroken();
        out.boatHidden = !e->GetShipObject()->activeSelf();
        EXPECT_TRUE(out.lowBroken);
        EXPECT_FALSE(out.highBroken);
        EXPECT_TRUE(out.boatHidden);
        // 1.5 s of delay plus 6 s of crossing. Completion is sampled after whole frames, so it may
        // be seen up to one frame late: about 0.033 s at 30 fps, 0.004 s at 240 fps.
        EXPECT_NEAR(out.completedAfter, 7.5, 1.0 / fps + 1e-6);
        ASSERT_TRUE(judgedAt.has_value());
        // The first rate becomes the reference that the others are compared with.
        if (!first) first = out;
        EXPECT_EQ(out.lowBroken, first->lowBroken);
        EXPECT_EQ(out.highBroken, first->highBroken);
    }
}

TEST_F(ShipEvents, StoppingDuringACrossingHidesTheBoatAndNothingReportsUntilTheNextCrossing) {
    MakeWater();
    EventShip* e = AddShipEvent("shipPaddleboatLarge");
    PrepareLevel();
    world()->StartSimulation();
    // With no delay, three seconds put the boat in the middle of its crossing when the stop comes.
    Frames(3 * 60);
    GameObject* boat = e->GetShipObject();
    ASSERT_TRUE(boat->activeSelf());
    EXPECT_FALSE(e->editorObject->activeSelf());
    world()->StopSimulation();
    Frames(1);
    EXPECT_FALSE(boat->activeSelf());
    EXPECT_TRUE(e->editorObject->activeSelf());
    EXPECT_FALSE(e->GetComponent<EventShip>()->GetShipObject()->GetComponent<ShipBehaviour>()->IsSimulating());
    // The stale crossing's end never arrives.
    Frames(5 * 60);
    // Three seconds before the stop and five after it make eight, so a six-second timer that had
    // survived the stop would have reported by now.
    EXPECT_FALSE(e->HasCompleted());
    // A new run: a full crossing before the report.
    world()->StartSimulation();
    // Five seconds are short of a full crossing. Had the event resumed from the 3 s reached before
    // the stop, it would have completed within them.
    Frames(5 * 60);
    EXPECT_FALSE(e->HasCompleted());
    // Brings the new run to about 6.3 s, just past the end of the crossing.
    Frames(60 + 20);
    EXPECT_TRUE(e->HasCompleted());
}

}  // namespace
}  // namespace vz::game::testing
