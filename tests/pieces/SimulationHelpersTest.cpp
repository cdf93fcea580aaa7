/*
 * Tests the small components that act while a bridge run goes on or stops: clean-up at the stop,
 * exploding anchors, hidden geometry, pickups and title letters. Some tests call a handler
 * directly to control its input exactly; others move or drop bodies and let physics steps deliver
 * the contact. A moved body is noticed only after Steps, and the clean-up tests run a frame before
 * they expect an object to be gone. Messenger listeners are counted per message, so those tests
 * rely on nobody else listening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadAndSplitFixture.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/DestroyOnSimulationStop.h"
#include "pieces/ExplodeAnchorOnCollision.h"
#include "pieces/GeometryHiderCollider.h"
#include "pieces/PickupColliderScript.h"
#include "pieces/TitleLetterAttachToAnchors.h"
#include "pieces/VehicleGeometryToggle.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using SimulationHelpers = RoadAndSplitTest;

// --- DestroyOnSimulationStop ---------------------------------------------------------------------

TEST_F(SimulationHelpers, DestroyOnStopLeavesDuringTheStopBroadcastWithoutDisturbingOthers) {
    // One listener is added before the puffs and one after them, so a broadcast that skips or
    // repeats entries while the puffs remove themselves shows up on either side.
    int before = 0;
    int after = 0;
    Messenger::AddListener(StaticStrings::Stop, [&] { ++before; });
    // Handles turn false once their object is destroyed, so they can still be asked after the
    // stop, when a raw pointer would dangle.
    std::vector<Handle<GameObject>> puffs;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("puff" + std::to_string(i));
        go->AddComponent<DestroyOnSimulationStop>();
        puffs.emplace_back(go);
    }
    // One puff goes before the run stops: its listener must go with it.
    Destroy(puffs[2].get());
    // The destroyed puff needs this frame to go, and its listener with it, before the count below.
    Frames(1);
    Messenger::AddListener(StaticStrings::Stop, [&] { ++after; });
    // Two listeners of the test plus the four puffs left.
    ASSERT_EQ(Messenger::ListenerCount(StaticStrings::Stop), 6u);

    Messenger::Broadcast(StaticStrings::Stop);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    // Read before any frame runs: the four puffs drop their listeners during the broadcast itself,
    // 6 - 4 = 2, while the objects are checked a frame later.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Stop), 2u);
    Frames(1);
    for (const auto& p : puffs) EXPECT_FALSE(p) << "a puff outlived the stop";

    // Shows that the two remaining listeners are still registered and are called once each.
    Messenger::Broadcast(StaticStrings::Stop);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
}

TEST_F(SimulationHelpers, ThePuffOfARunGoesWhenTheRunStops) {
    BuildBridge({{{{0, 0}, true}, {{2, 0}, true}}, {{0, 1, Brush::BrushSegment}}});
    StartRun();
    GameObject* puff = GameObject::Create("puff");
    puff->AddComponent<DestroyOnSimulationStop>();
    Handle<GameObject> h(puff);
    // The puff has to live through some frames of the run, so that its end can be put down to the
    // stop.
    Frames(3);
    ASSERT_TRUE(h);
    world()->StopSimulation();
    Frames(1);
    EXPECT_FALSE(h);
}

// --- ExplodeAnchorOnCollision --------------------------------------------------------------------

// A player anchor held by two wood pieces between fixed anchors, carrying the impact component.
struct ExplodingBridge {
    Bridge bridge;
    ExplodeAnchorOnCollision* trigger;
    AnchorBehaviourScript* anchor() const { return bridge.anchor(1); }
};

// The trigger starts as null because its component can only be added once the bridge and its
// middle anchor exist. The anchor's object owns it, so the pointer is good only as long as that
// object lives.
ExplodingBridge BuildExplodingBridge() {
    ExplodingBridge e{BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}},
                                   {{0, 1, Brush::BrushSegment}, {1, 2, Brush::BrushSegment}}}),
                      nullptr};
    e.trigger = e.anchor()->gameObject()->AddComponent<ExplodeAnchorOnCollision>();
    return e;
}

// Fills in the relative velocity alone; the other fields of the collision keep their defaults.
Collision2D Impact(Vector2 relativeVelocity) {
    Collision2D c;
    c.relativeVelocity = relativeVelocity;
    return c;
}

TEST_F(SimulationHelpers, AnImpactFasterThanFiveExplodesTheAnchor) {
    struct Case {
        Vector2 velocity;
        bool explodes;
    };
    // The length of the velocity counts, not its components: (3, 4) has length 5 and does nothing,
    // while (-4, 3.1) has about 5.06 and explodes although both components are below 5.
    const Case cases[] = {
        {{5.0f, 0.0f}, false}, {{0.0f, -5.0f}, false}, {{3.0f, 4.0f}, false},  // exactly 5: not faster
        {{4.9f, 0.0f}, false}, {{5.01f, 0.0f}, true},  {{-4.0f, 3.1f}, true}, {{0.0f, -12.0f}, true},
    };
    // One bridge serves all the cases, so a case that follows an explosion also shows that a new
    // run resets the trigger, the anchor and the pieces.
    ExplodingBridge e = BuildExplodingBridge();
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "relative velocity " << c.velocity.x << ", " << c.velocity.y);
        // The anchor's run start makes the impact count again.
        StartRun();
        EXPECT_FALSE(e.trigger->done);
        e.trigger->OnCollisionEnter2D(Impact(c.velocity));
        EXPECT_EQ(e.trigger->done, c.explodes);
        EXPECT_EQ(e.anchor()->exploded, c.explodes);
        EXPECT_EQ(e.bridge.piece(0)->IsBroken(), c.explodes);
        EXPECT_EQ(e.bridge.piece(1)->IsBroken(), c.explodes);
        world()->StopSimulation();
        Frames(1);
    }
}

TEST_F(SimulationHelpers, AnAnchorExplodesOncePerRunHoweverOftenItIsHit) {
    ExplodingBridge e = BuildExplodingBridge();
    Frames(1);
    int breaks = 0;
    Messenger::AddListener(StaticStrings::JointBroken, [&] { ++breaks; });
    StartRun();
    e.trigger->OnCollisionEnter2D(Impact({0.0f, -9.0f}));
    // One message for each of the two pieces at the anchor.
    EXPECT_EQ(breaks, 2);
    // Both further hits are faster than 5 and would explode a fresh anchor, so only the trigger's
    // memory of the first hit keeps the count at 2.
    e.trigger->OnCollisionEnter2D(Impact({0.0f, -20.0f}));
    e.trigger->OnCollisionEnter2D(Impact({8.0f, 0.0f}));
    EXPECT_EQ(breaks, 2);
    EXPECT_TRUE(e.trigger->done);
}

TEST_F(SimulationHelpers, ARealHardHitExplodesTheAnchor) {
    ExplodingBridge e = BuildExplodingBridge();
    Frames(1);
    StartRun();
    GameObject* rock = GameObject::Create("rock");
    // Straight above the middle anchor at (2, 0), so the falling rock meets the anchor itself and
    // the physics engine, not the test, supplies the relative velocity.
    rock->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    auto* body = rock->AddComponent<Rigidbody2D>();
    body->SetMass(5.0f);
    rock->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    body->SetVelocity({0.0f, -12.0f});
    Steps(15);
    EXPECT_TRUE(e.trigger->done);
    EXPECT_TRUE(e.bridge.piece(0)->IsBroken());
    EXPECT_TRUE(e.bridge.piece(1)->IsBroken());
}

// --- GeometryHiderCollider -----------------------------------------------------------------------

// A bare bridge element: enough for the hider to find and hide.
class TestElement : public BaseGamePiece {};

// Is a Component so that it can be attached, and a VehicleGeometryToggle so that the hider can
// find it. It only records the calls and leaves its renderers on, which tells a hidden vehicle
// from a hidden element.
class TestVehicle : public Component, public VehicleGeometryToggle {
public:
    std::vector<bool> calls;
    void ShowGeometry(bool value) override { calls.push_back(value); }
};

std::shared_ptr<Sprite> WhiteSprite() {
    static std::shared_ptr<Sprite> s = Sprite::Create(Texture2D::whiteTexture());
    return s;
}

// A weightless dynamic body with a box collider on a child, a visible and a hidden renderer.
GameObject* Mover(const std::string& name, Vector2 at) {
    // The collider sits on a child while the tests put their components on the root, so the hider
    // has to look beyond the object that touches it. Without gravity the body stays where a test
    // puts it.
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition({at.x, at.y, 0.0f});
    root->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    GameObject* shape = GameObject::Create("shape", root->transform());
    shape->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    shape->AddComponent<SpriteRenderer>()->SetSprite(WhiteSprite());
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->AddComponent<SpriteRenderer>()->SetSprite(WhiteSprite());
    hidden->SetActive(false);
    return root;
}

// Includes inactive children and reads each renderer's own flag, so an untouched Mover counts 2
// although one of its children is inactive.
int EnabledRenderers(GameObject* go) {
    int n = 0;
    for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) n += r->enabled() ? 1 : 0;
    return n;
}

// Jumps the body there without passing through what lies between. The root must carry the
// Rigidbody2D.
void MoveTo(GameObject* go, Vector2 p) { go->GetComponent<Rigidbody2D>()->SetPosition(p); }

// Covers -1 to 1 on both axes around the origin, so a Mover at x = 5 is well outside. As a trigger
// it lets bodies pass; otherwise they hit it.
GameObject* Hider(bool trigger) {
    GameObject* hider = GameObject::Create("hider");
    auto* box = hider->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 2.0f});
    box->SetIsTrigger(trigger);
    hider->AddComponent<GeometryHiderCollider>();
    return hider;
}

TEST_F(SimulationHelpers, AnElementHalfInsideTheHiderIsHiddenWholeAndShownWhenItLeaves) {
    Hider(true);
    GameObject* element = Mover("element", {5.0f, 0.0f});
    element->AddComponent<TestElement>();
    Steps(2);
    ASSERT_EQ(EnabledRenderers(element), 2);
    // Its collider spans 0.85 .. 1.35: a quarter of it is inside the area.
    MoveTo(element, {1.1f, 0.0f});
    Steps(2);
    // 0 rather than 1: the inactive child is hidden too, so it would not show if something
    // activated it in the meantime.
    EXPECT_EQ(EnabledRenderers(element), 0);
    MoveTo(element, {5.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(EnabledRenderers(element), 2);
}

TEST_F(SimulationHelpers, TheHiderHidesOnlyTheFirstOfElementVehicleAndDebris) {
    struct Case {
        const char* name;
        bool element;
        bool vehicle;
        bool debris;
        // Which one was hidden.
        bool expectElement;
        bool expectVehicle;
        bool expectDebris;
    };
    const Case cases[] = {
        {"element, vehicle and debris", true, true, true, true, false, false},
        {"vehicle and debris", false, true, true, false, true, false},
        {"debris only", false, false, true, false, false, true},
    };
    Hider(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Mover(c.name, {5.0f, 0.0f});
        if (c.element) root->AddComponent<TestElement>();
        TestVehicle* vehicle = c.vehicle ? root->AddComponent<TestVehicle>() : nullptr;
        // Debris sits below the others so that its renderers tell whether it was hidden by itself.
        GameObject* debrisGo = GameObject::Create("debris", root->transform());
        debrisGo->AddComponent<SpriteRenderer>()->SetSprite(WhiteSprite());
        if (c.debris) root->AddComponent<BrokenPieceScript>();
        Steps(1);
        // The root has spent a step outside, so the hider sees it enter rather than finding it
        // there from the start.
        MoveTo(root, {0.0f, 0.0f});
        Steps(2);
        const bool allHidden = EnabledRenderers(root) == 0;
        // In the vehicle case the renderers stay on, which also shows that the debris was not
        // hidden on top of the vehicle.
        EXPECT_EQ(allHidden, c.expectElement || c.expectDebris);
        // In the first case the vehicle is present but must not be called, because the element
        // comes before it.
        EXPECT_EQ(vehicle && !vehicle->calls.empty(), c.expectVehicle);
        if (vehicle && c.expectVehicle) {
            EXPECT_EQ(vehicle->calls, std::vector<bool>{false});
        }
        // Removed at once, because the hider stays for the next case and would still overlap this
        // root.
        DestroyImmediate(root);
    }
}

TEST_F(SimulationHelpers, ASolidHitOnTheHiderIsLogged) {
    Hider(false);
    GameObject* crate = GameObject::Create("crate");
    // The crate's lower edge starts at 2.75 and the hider's top is at 1, so it falls 1.75 before
    // it hits.
    crate->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    LogCapture log;
    Steps(60);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "crate"));
}

// --- PickupColliderScript ------------------------------------------------------------------------

TEST_F(SimulationHelpers, APickupCountsOnceEvenWhenTwoBodiesReachItTogether) {
    GameObject* pickup = GameObject::Create("pickup");
    auto* area = pickup->AddComponent<CircleCollider2D>();
    area->SetRadius(0.5f);
    area->SetIsTrigger(true);
    pickup->AddComponent<PickupColliderScript>();
    GameObject* first = Mover("first", {5.0f, 0.0f});
    GameObject* second = Mover("second", {-5.0f, 0.0f});
    Steps(2);
    MoveTo(first, {0.2f, 0.0f});
    // No step runs between the two moves, so both bodies reach the area, of radius 0.5, in the
    // same step.
    MoveTo(second, {-0.2f, 0.0f});
    Steps(2);
    EXPECT_EQ(world()->pickupsCollected, 1);
    EXPECT_FALSE(pickup->activeSelf());
    MoveTo(first, {5.0f, 0.0f});
    Steps(2);
    MoveTo(first, {0.0f, 0.0f});
    Steps(2);
    // The first body has left and come back, and the collected pickup does not count again.
    EXPECT_EQ(world()->pickupsCollected, 1);

    // The run's stop clears the count and puts the pickup back.
    world()->StopSimulation();
    // No run was started in this test; the stop resets the count and the pickup all the same.
    EXPECT_EQ(world()->pickupsCollected, 0);
    EXPECT_TRUE(pickup->activeSelf());
}

// --- TitleLetterAttachToAnchors ------------------------------------------------------------------

struct Letter {
    TitleLetterAttachToAnchors* letter;
    GameObject* anchorA;
    GameObject* anchorB;
};

// Kinematic, so the weight of a letter hanging from it does not move it.
GameObject* FixedBody(const char* name, Vector2 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
    return go;
}

Letter MakeLetter() {
    Letter l{nullptr, FixedBody("anchorA", {-1.0f, 1.0f}), FixedBody("anchorB", {1.0f, 1.0f})};
    GameObject* go = GameObject::Create("letter");
    go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    l.letter = go->AddComponent<TitleLetterAttachToAnchors>();
    // The links are set after the component is added, so they must be in place before
    // StartSimulation, which joins the letter to these anchors.
    l.letter->anchorA = l.anchorA;
    l.letter->anchorB = l.anchorB;
    l.letter->hingeA = GameObject::Create("hingeA");
    l.letter->hingeB = GameObject::Create("hingeB");
    return l;
}

TEST_F(SimulationHelpers, ATitleLetterHangsFromBothAnchorsHalfwayAndReturnsAtTheStop) {
    Letter l = MakeLetter();
    Steps(1);
    l.letter->StartSimulation();
    GameObject* go = l.letter->gameObject();
    ASSERT_NE(Body(go), nullptr);
    std::vector<HingeJoint2D*> hinges = go->GetComponents<HingeJoint2D>();
    ASSERT_EQ(hinges.size(), 2u);
    EXPECT_EQ(hinges[0]->connectedBody(), Body(l.anchorA));
    EXPECT_EQ(hinges[1]->connectedBody(), Body(l.anchorB));
    // Halfway from the letter at (0, 0) to its anchor at (-1, 1), in the letter's own coordinates;
    // the other hinge mirrors it.
    EXPECT_EQ(hinges[0]->anchor(), Vector2(-0.5f, 0.5f));
    EXPECT_EQ(hinges[1]->anchor(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(l.letter->hingeA->transform()->position(), l.anchorA->transform()->position());
    EXPECT_EQ(l.letter->hingeB->transform()->position(), l.anchorB->transform()->position());

    // Pinned at two points it cannot fall.
    Steps(100);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.01f);

    // Moved away by hand, because the hanging letter has hardly moved and its return could not be
    // seen otherwise.
    go->transform()->SetPosition({3.0f, -2.0f, 0.0f});
    l.letter->StopSimulation();
    // Checked without a frame in between: hinges and body must be gone as soon as the stop
    // returns.
    EXPECT_TRUE(go->GetComponents<HingeJoint2D>().empty());
    EXPECT_EQ(Body(go), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(SimulationHelpers, ATitleLetterSettlesAfterTheFirstDrawBridgePhaseAndStopsListeningWhenDestroyed) {
    Letter l = MakeLetter();
    Steps(1);
    l.letter->StartSimulation();
    Rigidbody2D* body = Body(l.letter->gameObject());
    // This message carries the anchor's object, while the one that ends the settling carries
    // nothing; the raised drag lasts from the first to the second.
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase1, l.anchorA);
    EXPECT_EQ(body->drag(), TitleLetterAttachToAnchors::kSettledDrag);
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedActivate);
    EXPECT_EQ(body->drag(), 0.0f);

    DestroyImmediate(l.letter->gameObject());
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::DrawbridgeCompletedPhase1), 0u);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::DrawbridgeCompletedActivate), 0u);
    // With the letter destroyed, a listener left behind would be called on a dead component here.
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase1, l.anchorA);
}

}  // namespace
}  // namespace vz::game::testing
