/*
 * Checks a road's whole life: how it is placed, what it weighs and withstands, which joints a run
 * gives it, how it breaks and what it saves. Each fixture test builds a small bridge from a list
 * of anchors and pieces, lets a frame pass, and starts a run where bodies or joints are needed.
 * Physics then advances in steps of 0.02 s, and the checks read the road's own handles or the
 * bodies at its ends. Tests that loop over cases share one world, so they either remove a case's
 * anchors before the next or keep their sites apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RoadAndSplitFixture.h"
#include "core/ParameterManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRegistry.h"
#include "levels/LevelManager.h"
#include "pieces/RoadNewBehaviourScript.h"
#include "pieces/SplitJointChoosers.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using RoadDeck = RoadAndSplitTest;

// Null when the piece is not a road, so a wrong template shows up as a failed null check rather
// than a bad cast.
RoadNewBehaviourScript* Road(BaseConnectingPiece* piece) { return dynamic_cast<RoadNewBehaviourScript*>(piece); }

// A missing parent or name gives null, which lets the run test use the same lookup to prove that
// "A" and "B" exist during the run and are gone after it.
GameObject* Child(GameObject* parent, std::string_view name) {
    Transform* t = parent ? parent->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// An empty name loads id -1, which the tests use for "no level".
void SetLevel(std::string_view name) {
    LevelManager* levels = LevelManager::Instance();
    levels->LoadLevelById(name.empty() ? -1 : levels->IdForLevelName(name));
}

// The world end of the deck at local x = ±0.5.
Vector2 DeckEnd(const RoadNewBehaviourScript* road, float localX) {
    // TransformPoint includes the scale, and the deck's x scale is its length, so ±0.5 is an end
    // for a road of any length. For a road from (0,0) to (2,0), the centre is (1,0) and local -0.5
    // lands on (0,0).
    return road->transform()->TransformPoint({localX, 0.0f, 0.0f}).xy();
}

// The angle depends on which anchor ends up as A and on whether the road falls from A to B. From
// (1,1) to (-1,0) the anchors swap, so the slope is 1 up over 2 across, which is 26.565 degrees.
TEST_F(RoadDeck, ARoadSitsBetweenItsAnchorsTurnedSoItsAEndIsOnTheLeft) {
    struct Case {
        Vector2 a;
        Vector2 b;
        float angle;
    };
    // The falling road from (0,0) to (1,-1) expects 135 degrees and not -45: its local x axis
    // points from B back up to A.
    const Case cases[] = {
        {{0, 0}, {2, 0}, 0.0f},    {{0, 0}, {1, 1}, 45.0f},   {{0, 0}, {1, -1}, 135.0f},
        // Equal x keeps the drawn order; drawn right to left, the left anchor becomes A.
        {{0, 0}, {0, 1.5f}, 90.0f}, {{0, 1.5f}, {0, 0}, 90.0f}, {{1, 1}, {-1, 0}, 26.565052f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y);
        Bridge b = BuildBridge({{{c.a}, {c.b}}, {{0, 1, Brush::BrushRoad}}});
        Frames(1);
        RoadNewBehaviourScript* road = Road(b.piece(0));
        ASSERT_NE(road, nullptr);
        EXPECT_NEAR(road->transform()->eulerAngles().z, c.angle, 1e-3f);
        const Vector2 mid = (c.a + c.b) / 2.0f;
        EXPECT_NEAR(Plane(road).x, mid.x, 1e-5f);
        EXPECT_NEAR(Plane(road).y, mid.y, 1e-5f);
        EXPECT_NEAR(road->transform()->localScale().x, Vector2::Distance(c.a, c.b), 1e-5f);
        // The deck's ends lie on the anchors.
        const Vector2 endA = road->anchorA->transform()->position().xy();
        const Vector2 endB = road->anchorB->transform()->position().xy();
        // A road that falls from A to B is turned by half a circle, so its A end is at local +0.5;
        // a level or rising road has A at -0.5. With A at (0,0) and B at (1,-1), +0.5 along 135
        // degrees from the centre (0.5,-0.5) gives (0,0).
        const float localA = endB.y < endA.y ? 0.5f : -0.5f;
        EXPECT_NEAR(Vector2::Distance(DeckEnd(road, localA), endA), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector2::Distance(DeckEnd(road, -localA), endB), 0.0f, 1e-4f);
        // Several cases use the point (0,0), so the old anchors must go before the next bridge is
        // built there.
        for (const auto& a : b.anchors) world()->RemoveGameObject(a->gameObject(), false, false, true);
        Frames(1);
    }
}

// A road between a fixed and a player anchor on each of `pairs` separate sites, reinforced as asked.
enum class Reinforce { None, Wood, Steel, WoodThenSteel, SteelThenWood };

// Places a piece without ConnectAnchors: it instantiates the template under the user group, ties
// it to the anchors and enters it in the world's segment list by hand. This puts two
// reinforcements on the same pair of anchors in a chosen order.
GameObject* ExtraPiece(std::string_view templateName, GameObject* a, GameObject* b, WorldBehaviourScript* world) {
    GameObject* go = TemplateRegistry::Instantiate(templateName, world->GetUserGroup()->transform());
    auto* piece = go->GetComponent<BaseConnectingPiece>();
    piece->anchorA = a;
    piece->anchorB = b;
    world->_segments.emplace_back(go);
    return go;
}

// A plain road holds 900; wood adds 300 and steel 600. With both on the same anchors the bonuses
// do not add up to 1800: the piece placed last decides, so wood then steel gives 1500 and steel
// then wood 1200.
TEST_F(RoadDeck, BreakingForceByReinforcementAndTutorialLevel) {
    const Reinforce kinds[] = {Reinforce::None, Reinforce::Wood, Reinforce::Steel, Reinforce::WoodThenSteel,
                               Reinforce::SteelThenWood};
    const float plain[] = {900.0f, 1200.0f, 1500.0f, 1500.0f, 1200.0f};
    struct Level {
        std::string_view name;
        float factor;
    };
    const Level levels[] = {{"", 1.0f}, {"Level_01", 1.0f}, {"Tutorial_01", 2.0f}, {"Tutorial_02", 1.5f}};

    std::vector<RoadNewBehaviourScript*> roads;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        // Sites are 10 apart and roads 2 long, so no reinforcement can share an anchor with a
        // neighbouring road.
        const float x = 10.0f * static_cast<float>(i);
        Bridge b = BuildBridge({{{{x, 0}, true}, {{x + 2, 0}}}, {{0, 1, Brush::BrushRoad}}});
        GameObject* a = b.anchor(0)->gameObject();
        GameObject* c = b.anchor(1)->gameObject();
        switch (kinds[i]) {
            case Reinforce::None: break;
            case Reinforce::Wood: world()->ConnectAnchors(a, c, Brush::BrushSegment); break;
            // Connected from c to a, against the road's direction: a reinforcement counts
            // whichever way round it was drawn.
            case Reinforce::Steel: world()->ConnectAnchors(c, a, Brush::BrushSegmentStrong); break;
            case Reinforce::WoodThenSteel:
                ExtraPiece("segment", a, c, world());
                ExtraPiece("segmentStrong", c, a, world());
                break;
            case Reinforce::SteelThenWood:
                ExtraPiece("segmentStrong", a, c, world());
                ExtraPiece("segment", a, c, world());
                break;
        }
        roads.push_back(Road(b.piece(0)));
    }
    Frames(1);
    // The same roads run once per level, so the force must be worked out afresh at each start. If
    // the factors piled up, a plain road in Tutorial_02 would reach 900 * 2 * 1.5 = 2700 instead
    // of 1350.
    for (const Level& level : levels) {
        SCOPED_TRACE(level.name.empty() ? std::string("no level") : std::string(level.name));
        SetLevel(level.name);
        StartRun();
        for (size_t i = 0; i < roads.size(); ++i) {
            EXPECT_EQ(roads[i]->breakingPoint, plain[i] * level.factor) << "reinforcement " << i;
            EXPECT_FALSE(roads[i]->unbreakable);
        }
        // The run has to end before the next pass changes the level and starts another.
        world()->StopSimulation();
        Frames(1);
    }

    // Set before the run starts, because the checks read values fixed at the start.
    ParameterManager::Instance()->SetGodMode(true);
    SetLevel("");
    StartRun();
    EXPECT_TRUE(roads[0]->unbreakable);
    EXPECT_EQ(roads[0]->breakingPoint, ParameterManager::kGodModeForce);
    // God mode replaces the base force but not the reinforcement, so the steel road still has its
    // 600 on top.
    EXPECT_EQ(roads[2]->breakingPoint, ParameterManager::kGodModeForce + 600.0f);
}

// The fraction is dropped before multiplying, not after: 901.9 becomes 901 and 901 * 1.5 = 1351.5.
// Names that do not match exactly, including by letter case, return the force untouched with its
// fraction.
TEST(RoadTutorialForce, TheWholePartIsMultiplied) {
    EXPECT_EQ(RoadNewBehaviourScript::TutorialBreakingPoint("Tutorial_01", 900.75f), 1800.0f);
    EXPECT_EQ(RoadNewBehaviourScript::TutorialBreakingPoint("Tutorial_02", 901.9f), 1351.5f);
    EXPECT_EQ(RoadNewBehaviourScript::TutorialBreakingPoint("tutorial_01", 900.75f), 900.75f);
    EXPECT_EQ(RoadNewBehaviourScript::TutorialBreakingPoint("Tutorial_03", 900.75f), 900.75f);
}

// During a run each end of the deck hangs on a chain: the deck is hinged to a small end body, and
// that body is fixed to the anchor. A distance joint ties the two anchors directly.
TEST_F(RoadDeck, ARunGivesTheDeckItsBodiesAndHingesAndTheStopTakesThemAway) {
    struct Case {
        const char* name;
        Vector2 b;  // anchor A is the fixed one at the origin
        float hingeA;
    };
    // Each road is 2 long, since 1.6 and 1.2 give the square root of 4, so one expected mass and
    // one joint distance serve all three cases. Only the falling road has its A hinge at +0.5.
    const Case cases[] = {{"rising", {1.6f, 1.2f}, -0.5f}, {"level", {2.0f, 0.0f}, -0.5f}, {"descending", {1.6f, -1.2f}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bridge b = BuildBridge({{{{0, 0}, true}, {c.b}}, {{0, 1, Brush::BrushRoad}}});
        Frames(1);
        RoadNewBehaviourScript* road = Road(b.piece(0));
        AnchorBehaviourScript* a = b.anchor(0);
        AnchorBehaviourScript* other = b.anchor(1);
        // Taken before the run, to compare with the pose after the stop.
        const Vector2 builtPosition = Plane(road);
        const Vector3 builtScale = road->transform()->localScale();
        // Up to the frame the run starts in, before any physics step moves the new bodies.
        WaitForCameraAtRest();
        world()->StartSimulation();
        // The wait is capped at 60 frames, so a run that does not start fails the next check
        // instead of hanging.
        for (int i = 0; i < 60 && !road->isSimulating; ++i) Frames(1);
        ASSERT_TRUE(road->isSimulating);

        Rigidbody2D* deck = Body(road);
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->mass(), 2.0f);
        EXPECT_EQ(deck->angularDrag(), RoadNewBehaviourScript::kAngularDrag);
        EXPECT_EQ(deck->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);

        GameObject* parent = road->transform()->parent()->gameObject();
        // The end bodies are siblings of the road, not its children, so they are looked up under
        // its parent.
        GameObject* endA = Child(parent, "A");
        GameObject* endB = Child(parent, "B");
        ASSERT_NE(endA, nullptr);
        ASSERT_NE(endB, nullptr);
        EXPECT_EQ(road->additionalJointA.get(), endA);
        EXPECT_EQ(endA->GetComponent<FixedJoint2D>()->connectedBody(), Body(a));
        EXPECT_EQ(endB->GetComponent<FixedJoint2D>()->connectedBody(), Body(other));
        EXPECT_EQ(endA->transform()->position().xy(), Plane(a));

        ASSERT_NE(road->revJointA.get(), nullptr);
        ASSERT_NE(road->revJointB.get(), nullptr);
        EXPECT_EQ(road->revJointA->connectedBody(), Body(endA));
        // Hinge anchors are in the deck's local space, where ±0.5 are the ends; the wrong sign
        // would pull the deck round by half a turn.
        EXPECT_EQ(road->revJointA->anchor(), Vector2(c.hingeA, 0.0f));
        EXPECT_EQ(road->revJointB->connectedBody(), Body(endB));
        EXPECT_EQ(road->revJointB->anchor(), Vector2(-c.hingeA, 0.0f));

        DistanceJoint2D* joint = road->distanceJoint.get();
        ASSERT_NE(joint, nullptr);
        // The joint lives on anchor A's object and not on the deck, so stopping the run has to
        // clean up there as well.
        EXPECT_EQ(joint->gameObject(), a->gameObject());
        EXPECT_EQ(joint->connectedBody(), Body(other));
        EXPECT_NEAR(joint->distance(), 2.0f, 1e-5f);
        // A joint that limited only the maximum distance would let the anchors move together; this
        // one resists pushing as well as pulling.
        EXPECT_FALSE(joint->maxDistanceOnly());
        EXPECT_TRUE(road->isSimulating);

        // 0.6 s of physics lets the bodies move, so that the checks on the restored pose have
        // something to prove.
        Steps(30);
        world()->StopSimulation();
        EXPECT_FALSE(road->isSimulating);
        EXPECT_TRUE(road->gameObject()->GetComponents<HingeJoint2D>().empty());
        // No frame passes between the stop and these checks, so bodies, joints and end objects
        // must be gone as soon as StopSimulation returns.
        EXPECT_EQ(Body(road), nullptr);
        EXPECT_EQ(Child(parent, "A"), nullptr);
        EXPECT_EQ(Child(parent, "B"), nullptr);
        EXPECT_TRUE(a->gameObject()->GetComponents<DistanceJoint2D>().empty());
        EXPECT_EQ(road->simulationAnchorA.get(), road->anchorA.get());
        EXPECT_EQ(road->previousForce, 0.0f);
        EXPECT_NEAR(Vector2::Distance(Plane(road), builtPosition), 0.0f, 1e-5f);
        EXPECT_EQ(road->transform()->localScale(), builtScale);
        for (const auto& anchor : b.anchors) world()->RemoveGameObject(anchor->gameObject(), false, false, true);
        Frames(1);
    }
}

// Both anchors are at (1,1), so a mass taken straight from the length would be 0. The steps at the
// end have no check of their own; they run the solver over the zero-length deck.
TEST_F(RoadDeck, ARoadOfNoLengthStillGetsABody) {
    Bridge b = BuildBridge({{{{1, 1}, true}, {{1, 1}}}, {{0, 1, Brush::BrushRoad}}});
    Frames(1);
    StartRun();
    Rigidbody2D* deck = Body(b.piece(0));
    ASSERT_NE(deck, nullptr);
    EXPECT_GT(deck->mass(), 0.0f);
    Steps(5);
}

// A car-sized box slides across a deck of three roads whose middle anchors stand on steel posts.
TEST_F(RoadDeck, ARoadBridgeCarriesACarAcrossOnItsHinges) {
    // The roads come first in the piece list because the loops below take pieces 0 to 2 as roads.
    // Anchors 1 and 2 are free and are held up only by the posts to the fixed anchors 4 and 5.
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}}, {{6, 0}, true}, {{2, -2}, true}, {{4, -2}, true}},
                            {{0, 1, Brush::BrushRoad},
                             {1, 2, Brush::BrushRoad},
                             {2, 3, Brush::BrushRoad},
                             {1, 4, Brush::BrushSegmentStrong},
                             {2, 5, Brush::BrushSegmentStrong}}});
    Frames(1);
    StartRun();
    GameObject* car = GameObject::Create("car");
    // The box is 1.6 by 0.6, so it starts over the first deck, from x = 0.1 to 1.7, with its
    // underside at y = 0.1.
    car->transform()->SetPosition({0.9f, 0.1f + 0.3f, 0.0f});
    auto* body = car->AddComponent<Rigidbody2D>();
    body->SetMass(10.0f);
    auto* shape = car->AddComponent<BoxCollider2D>();
    shape->SetSize({1.6f, 0.6f});
    // Without friction or bounce the car keeps its speed, so a failure to cross points to the
    // deck.
    shape->SetSharedMaterial(PhysicsMaterial2D{0.0f, 0.0f});
    body->SetVelocity({3.0f, 0.0f});

    float lowestCar = 1e9f;
    float worstEnd = 0.0f;
    float worstTilt = 0.0f;
    // At 3 units a second the 4.1 units to x = 5 take about 69 steps; 150 leaves room for a slower
    // crossing.
    for (int step = 0; step < 150 && car->transform()->position().x < 5.0f; ++step) {
        Steps(1);
        lowestCar = std::fmin(lowestCar, car->transform()->position().y);
        for (size_t i = 0; i < 3; ++i) {
            RoadNewBehaviourScript* road = Road(b.piece(i));
            // These level roads are drawn left to right, so A is at local -0.5 on each of them.
            worstEnd = std::fmax(worstEnd, Vector2::Distance(DeckEnd(road, -0.5f), road->anchorA->transform()->position().xy()));
            worstEnd = std::fmax(worstEnd, Vector2::Distance(DeckEnd(road, 0.5f), road->anchorB->transform()->position().xy()));
            float tilt = road->transform()->eulerAngles().z;
            // Euler angles run from 0 to 360, so a slight clockwise tilt reads as 359 and has to
            // become -1 before its size is compared.
            if (tilt > 180.0f) tilt -= 360.0f;
            worstTilt = std::fmax(worstTilt, std::fabs(tilt));
        }
    }
    EXPECT_GE(car->transform()->position().x, 5.0f) << "the car did not get across";
    EXPECT_GT(lowestCar, 0.35f) << "the car sank into the deck";
    // The solver lets a hinge give a little under a load five times the deck's mass.
    EXPECT_LT(worstEnd, 0.05f) << "a deck came off its hinges";
    EXPECT_LT(worstTilt, 2.0f) << "a deck sagged";
    for (size_t i = 0; i < b.pieces.size(); ++i) EXPECT_FALSE(b.piece(i)->IsBroken()) << i;
}

// Pulls a player anchor down harder every physics step.
class RampLoad : public Component {
public:
    Handle<Rigidbody2D> body;
    float perStep = 0.0f;
    int step = 0;
    // The force is perStep times the number of steps so far: with 2 per step, the hundredth adds
    // about 200. Steps count even while no body is set, and nothing is pulled until then.
    void FixedUpdate() override {
        if (Rigidbody2D* b = body.get()) b->AddForce({0.0f, -perStep * static_cast<float>(step)});
        ++step;
    }
};

// Two roads slope 0.3 down from fixed anchors 4 apart to a player anchor, so they carry about 3.4
// times the load; the load grows slowly, so the measured force crosses the threshold gently.
TEST_F(RoadDeck, AnOverloadedRoadBreaksJustPastItsThreshold) {
    struct Case {
        const char* name;
        Brush reinforcement;
        float threshold;
    };
    // BrushDelete stands here for "no reinforcement".
    const Case cases[] = {{"plain", Brush::BrushDelete, 900.0f},
                          {"wood", Brush::BrushSegment, 1200.0f},
                          {"steel", Brush::BrushSegmentStrong, 1500.0f}};
    float x = 0.0f;
    struct Site {
        std::vector<RoadNewBehaviourScript*> roads;
    };
    std::vector<Site> sites;
    for (const Case& c : cases) {
        Bridge b = BuildBridge({{{{x, 0}, true}, {{x + 2, -0.3f}}, {{x + 4, 0}, true}},
                                {{0, 1, Brush::BrushRoad}, {1, 2, Brush::BrushRoad}}});
        if (c.reinforcement != Brush::BrushDelete) {
            world()->ConnectAnchors(b.anchor(0)->gameObject(), b.anchor(1)->gameObject(), c.reinforcement);
            world()->ConnectAnchors(b.anchor(1)->gameObject(), b.anchor(2)->gameObject(), c.reinforcement);
        }
        // Its body comes with the run.
        GameObject::Create("load")->AddComponent<RampLoad>();
        sites.push_back({{Road(b.piece(0)), Road(b.piece(1))}});
        x += 20.0f;
    }
    Frames(1);
    int broken = 0;
    Messenger::AddListener(StaticStrings::JointBroken, [&] { ++broken; });
    StartRun();
    // The order of the loads found does not matter: they are all alike, and each is given a
    // different site's middle anchor.
    std::vector<RampLoad*> loads = FindObjectsOfType<RampLoad>();
    ASSERT_EQ(loads.size(), std::size(cases));
    for (size_t i = 0; i < loads.size(); ++i) {
        loads[i]->body = Body(sites[i].roads[0]->anchorB.get());
        loads[i]->perStep = 2.0f;
    }
    // After 500 steps the pull is about 1000, or some 3400 along a road, well past 1500. A step
    // adds only about 7 to the road's force, so it breaks within the 5 percent allowed below.
    Steps(500);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        int siteBreaks = 0;
        for (RoadNewBehaviourScript* road : sites[i].roads) {
            // Either road of a site may give way first, and its break takes the load off the
            // other, so one break per site is enough.
            if (!road->IsBroken()) continue;
            ++siteBreaks;
            EXPECT_GT(road->maxStressPerceived, cases[i].threshold);
            EXPECT_LT(road->maxStressPerceived, cases[i].threshold * 1.05f);
            EXPECT_EQ(road->distanceJoint.get(), nullptr);
            EXPECT_EQ(road->revJointA.get(), nullptr);
            EXPECT_EQ(road->revJointB.get(), nullptr);
            // The deck stays in the world, hidden, until the run stops.
            ASSERT_NE(Body(road), nullptr);
            for (MeshRenderer* r : road->meshObject->GetComponentsInChildren<MeshRenderer>()) EXPECT_FALSE(r->enabled());
        }
        EXPECT_GE(siteBreaks, 1);
    }
    EXPECT_GE(broken, 3);
    EXPECT_GT(world()->maxStress, 1500.0f);
    world()->StopSimulation();
    for (const Site& s : sites)
        for (RoadNewBehaviourScript* road : s.roads) EXPECT_EQ(Body(road), nullptr);
}

// Between two fixed anchors no joint force arises, whatever the distance: a wood piece on the same
// anchors breaks by its stretch rule, the road has none.
TEST_F(RoadDeck, StretchAloneDoesNotBreakARoad) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}, true}}, {{0, 1, Brush::BrushRoad}, {0, 1, Brush::BrushSegment}}});
    Frames(1);
    StartRun();
    // Fixed anchors do not move by themselves, so the far one is set by hand from 2 to 3,
    // stretching both pieces by half their length.
    Body(b.anchor(1))->SetPosition({3.0f, 0.0f});
    Steps(10);
    EXPECT_TRUE(b.piece(1)->IsBroken());
    EXPECT_FALSE(b.piece(0)->IsBroken());
    EXPECT_NE(Road(b.piece(0))->distanceJoint.get(), nullptr);
}

TEST_F(RoadDeck, AForcedBreakReportsNoForceAndActsOnce) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushRoad}}});
    Frames(1);
    int broken = 0;
    Messenger::AddListener(StaticStrings::JointBroken, [&] { ++broken; });
    StartRun();
    RoadNewBehaviourScript* road = Road(b.piece(0));
    // -1 means that no force has been reported in this run; the forced break then reports 0, which
    // tells the two apart.
    ASSERT_EQ(world()->maxStress, -1.0f);
    road->ForceBreak();
    EXPECT_TRUE(road->IsBroken());
    EXPECT_EQ(world()->maxStress, 0.0f);
    EXPECT_EQ(broken, 2) << "the world's report and the road's own";
    EXPECT_EQ(road->distanceJoint.get(), nullptr);
    EXPECT_EQ(road->revJointA.get(), nullptr);
    EXPECT_EQ(road->revJointB.get(), nullptr);
    // A second call on a broken road must return before it sends either message.
    road->ForceBreak();
    EXPECT_EQ(broken, 2);

    world()->StopSimulation();
    Frames(1);
    // The new run rebuilds the joints, and under god mode a forced break leaves them in place.
    ParameterManager::Instance()->SetGodMode(true);
    StartRun();
    road->ForceBreak();
    EXPECT_FALSE(road->IsBroken());
    EXPECT_NE(road->distanceJoint.get(), nullptr);
}

TEST_F(RoadDeck, TheSaveRecordNamesTheHalvesOnlyOfSplitAnchors) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushRoad}}});
    Frames(1);
    RoadNewBehaviourScript* road = Road(b.piece(0));
    auto p = road->GetSaveParameters();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->objectType, 1);
    EXPECT_EQ(p->id, road->objectID);
    EXPECT_EQ(p->anchorAID, b.anchor(0)->objectID);
    EXPECT_EQ(p->anchorBID, b.anchor(1)->objectID);
    // The origin is the midpoint of the anchors, (0,0) and (2,0).
    EXPECT_EQ(p->origin, Vector2(1.0f, 0.0f));
    // -1 marks "none": this road has no parent, and neither of its anchors is split.
    EXPECT_EQ(p->parentID, -1);
    EXPECT_EQ(p->splitAID, -1);
    EXPECT_EQ(p->splitBID, -1);
}

}  // namespace
}  // namespace vz::game::testing
