/*
 * Checks the debris half that a broken bridge piece leaves behind: where AttachBetween lays it,
 * how it spins, how it hangs from its hinge and how its renderers are switched. The halves come
 * from a template; AttachBetween gets the end to hang from, the end to point toward and the
 * length, and the tests then read transform, body and hinge or let physics run. The last test gets
 * its halves from a real break in a run instead. The fixture's SetUp registers the templates and
 * seeds the random stream, so the spins drawn repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DistancePiecesFixture.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TemplateRegistry.h"
#include "pieces/BrokenPieceScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

class BrokenPieceTest : public DistancePiecesTest {
protected:
    static GameObject* FixedEnd(Vector2 at) {
        GameObject* go = GameObject::Create("end");
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        return go;
    }
    static BrokenPieceScript* Debris() {
        GameObject* go = TemplateRegistry::Instantiate(RopeAndDebrisTemplates::kSegmentBroken);
        return go->GetComponent<BrokenPieceScript>();
    }
    // The end of the debris that touches the anchor it hangs from.
    static Vector2 NearEnd(BrokenPieceScript* d) { return d->transform()->TransformPoint({-0.5f, 0.0f, 0.0f}).xy(); }
};

TEST_F(BrokenPieceTest, LaysTheHalfOutFromItsAnchorTowardTheOther) {
    struct Case {
        Vector2 from, to;
        float length;
        Vector2 centre;
        float degrees;
    };
    // The centre lies half a length from the first end along the unit direction to the second.
    // From (0,0) to (3,4) that direction is (0.6, 0.8), so a length of 2 puts the centre at (0.6,
    // 0.8), turned by atan2(4, 3) = 53.13 degrees.
    const Case cases[] = {
        {{0, 0}, {2, 0}, 0.8f, {0.4f, 0}, 0.0f},
        {{1, 1}, {1, -3}, 1.0f, {1, 0.5f}, -90.0f},
        {{2, 1}, {0, 1}, 0.5f, {1.75f, 1}, 180.0f},
        {{0, 0}, {3, 4}, 2.0f, {0.6f, 0.8f}, 53.130102f},
        // Equal ends give no direction: the half lies along x on its anchor.
        {{1, 2}, {1, 2}, 0.6f, {1, 2}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        GameObject* from = FixedEnd(c.from);
        GameObject* to = FixedEnd(c.to);
        BrokenPieceScript* d = Debris();
        // Starts the half far off and at z = -3, so the checks prove that AttachBetween sets the
        // whole position, z included.
        d->transform()->SetPosition({9, 9, -3});
        d->AttachBetween(from, to, c.length);
        Vector3 p = d->transform()->position();
        EXPECT_NEAR(p.x, c.centre.x, 1e-5f);
        EXPECT_NEAR(p.y, c.centre.y, 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_FLOAT_EQ(d->transform()->localScale().x, c.length);
        // Compares modulo a full turn, so 270 passes for -90.
        EXPECT_NEAR(Mathf::DeltaAngle(d->transform()->eulerAngles().z, c.degrees), 0.0f, 1e-3f);

        auto* body = d->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->mass(), BrokenPieceScript::kMass);
        EXPECT_FLOAT_EQ(body->angularDrag(), BrokenPieceScript::kAngularDrag);
        auto* hinge = d->GetComponent<HingeJoint2D>();
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->connectedBody(), from->GetComponent<Rigidbody2D>());
        // The x scale is the length, so local x = -0.5 is the near end at whatever size: with
        // length 0.8 it lies 0.4 from the centre.
        EXPECT_EQ(hinge->anchor(), (Vector2{-0.5f, 0.0f}));
        // With equal ends the centre itself sits on the anchor and the near end lies half a length
        // to its left, so this check does not apply.
        if (!(c.from == c.to)) {
            EXPECT_NEAR(NearEnd(d).x, c.from.x, 1e-5f);
            EXPECT_NEAR(NearEnd(d).y, c.from.y, 1e-5f);
        }
    }
    // Steps the halves of the whole table, since a direction taken from equal ends could bring a
    // NaN into the positions.
    Steps(5);
    for (BrokenPieceScript* d : FindObjectsOfType<BrokenPieceScript>())
        EXPECT_TRUE(d->transform()->position().xy().isFinite());
}

TEST_F(BrokenPieceTest, SpinsAtAWholeRateFromAHundredToUnderTwoHundredEitherWay) {
    std::set<int> rates;
    bool clockwise = false, counter = false;
    GameObject* from = FixedEnd({0, 0});
    GameObject* to = FixedEnd({1, 0});
    for (int i = 0; i < 200; ++i) {
        BrokenPieceScript* d = Debris();
        d->AttachBetween(from, to, 0.5f);
        float w = d->GetComponent<Rigidbody2D>()->angularVelocity();
        int rate = static_cast<int>(std::lround(std::fabs(w)));
        EXPECT_FLOAT_EQ(std::fabs(w), static_cast<float>(rate));
        EXPECT_GE(rate, 100);
        EXPECT_LT(rate, 200);
        rates.insert(rate);
        (w > 0 ? counter : clockwise) = true;
        Destroy(d->gameObject());
    }
    EXPECT_TRUE(clockwise);
    EXPECT_TRUE(counter);
    // There are 100 whole rates from 100 to 199, and 200 draws must hit more than half of them.
    EXPECT_GT(rates.size(), 50u);
}

TEST_F(BrokenPieceTest, HalfSwingsDownAndHangsFromItsAnchor) {
    GameObject* from = FixedEnd({0, 2});
    GameObject* to = FixedEnd({1.2f, 2});
    BrokenPieceScript* d = Debris();
    d->AttachBetween(from, to, 0.6f);
    // The angular drag settles the swing within some fifteen seconds.
    Steps(750);
    EXPECT_NEAR(NearEnd(d).x, 0.0f, 0.01f);
    EXPECT_NEAR(NearEnd(d).y, 2.0f, 0.01f);
    Vector2 centre = d->transform()->position().xy();
    EXPECT_NEAR(centre.x, 0.0f, 0.05f);
    // Hanging straight down, the centre is half of 0.6 below the anchor: 2 - 0.3 = 1.7.
    EXPECT_NEAR(centre.y, 1.7f, 0.05f);
}

TEST_F(BrokenPieceTest, EndWithoutABodyLetsTheHalfFallFree) {
    GameObject* from = GameObject::Create("bodiless");
    GameObject* to = FixedEnd({1, 0});
    BrokenPieceScript* d = Debris();
    LogCapture cap;
    d->AttachBetween(from, to, 0.5f);
    EXPECT_EQ(d->GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no body"));
    Steps(25);
    // 25 steps are half a second, in which free fall covers about 1.2; a half still hinged at y =
    // 0 could lower its centre by no more than 0.25.
    EXPECT_LT(d->transform()->position().y, -1.0f);
}

TEST_F(BrokenPieceTest, ShowGeometryReachesInactiveChildren) {
    BrokenPieceScript* d = Debris();
    GameObject* hidden = GameObject::Create("extra", d->transform());
    auto* extra = hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    d->ShowGeometry(false);
    // The true argument takes in inactive objects; without it the hidden child would escape the
    // check.
    for (Renderer* r : d->gameObject()->GetComponentsInChildren<Renderer>(true)) EXPECT_FALSE(r->enabled());
    d->ShowGeometry(true);
    EXPECT_TRUE(extra->enabled());
}

TEST_F(BrokenPieceTest, BrokenPieceFallsApartIntoHalvesThatHangFromTheAnchorsTheyStayOn) {
    // Wood between a fixed anchor and a free one that a heavy pull tears away.
    Bridge b = BuildBridge({{{{0.0f, 3.0f}, true}, {{2.0f, 3.0f}}}, {{0, 1, Brush::BrushSegment}}});
    StartRun();
    Body(b.anchor(1))->WakeUp();
    StepForce::On(Body(b.anchor(1)), [](int) { return Vector2{0.0f, -2000.0f}; });
    Steps(3);
    ASSERT_TRUE(b.piece(0)->isBroken);
    std::vector<BrokenPieceScript*> halves;
    for (const auto& h : world()->_brokenPieces)
        if (h)
            if (auto* d = h->GetComponent<BrokenPieceScript>()) halves.push_back(d);
    ASSERT_EQ(halves.size(), 2u);
    float total = halves[0]->transform()->localScale().x + halves[1]->transform()->localScale().x;
    // The cut loses no length: both halves add up to the 2.0 between the anchors. The first gets
    // at least 0.4 and less than 1.0, a fifth to a half of the piece.
    EXPECT_NEAR(total, 2.0f, 1e-4f);
    EXPECT_GE(halves[0]->transform()->localScale().x, 0.4f);
    EXPECT_LT(halves[0]->transform()->localScale().x, 1.0f);

    Steps(300);
    // The half on the fixed anchor hangs straight down from it.
    EXPECT_NEAR(NearEnd(halves[0]).x, 0.0f, 0.01f);
    EXPECT_NEAR(NearEnd(halves[0]).y, 3.0f, 0.01f);
    // The shortest half allowed, 0.4, hangs with its centre 0.2 below the anchor; 0.02 is left for
    // remaining swing.
    EXPECT_LT(halves[0]->transform()->position().y, 3.0f - 0.18f);

    world()->StopSimulation();
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<BrokenPieceScript>().empty());
}

}  // namespace
}  // namespace vz::game::testing
