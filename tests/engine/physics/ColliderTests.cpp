/*
 * Builds outlines and colliders and checks the shapes that come of them. The PolygonDecomposer
 * tests need no world: small builders make outlines, and tables of cases check properties of the
 * resulting pieces instead of an exact split. The ColliderTest cases go through the PhysicsTest
 * fixture: they make objects, change points, offsets, transforms or materials, and then probe with
 * Physics2D::OverlapPoint or run Steps and read body positions. Several probes follow a change
 * with no step between, so a query has to see the change by itself.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposer.h"

namespace vz::testing {
namespace {

using Outline = std::vector<Vector2>;

// Takes the outline by value, so the caller's copy keeps its order. Reversing the corners flips
// the winding and with it the sign of the area.
Outline Reversed(Outline o) {
    std::reverse(o.begin(), o.end());
    return o;
}

// Corners run counter-clockwise from (r, 0). Regular(12, 1) puts them 30 degrees apart.
Outline Regular(int n, float r) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

// Outer and inner corners alternate, so there are two per point. Star(5, 2, 0.8) has ten corners
// 36 degrees apart, the first an outer one at (2, 0).
Outline Star(int points, float outer, float inner) {
    Outline o;
    for (int i = 0; i < 2 * points; ++i) {
        float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        float r = (i % 2) ? inner : outer;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

// A comb of 32 teeth: 128 corners, deeply concave, as terrain outlines get.
Outline Comb() {
    // Each tooth hangs from y = 0 to y = -1 and is 0.3 wide, with a gap of 0.2 to the next. The
    // points after the loop close the bar above the teeth, counter-clockwise as a whole.
    Outline o{{0.0f, 0.0f}};
    for (int t = 0; t < 32; ++t) {
        float x = static_cast<float>(t) * 0.5f;
        o.push_back({x + 0.1f, 0.0f});
        o.push_back({x + 0.1f, -1.0f});
        o.push_back({x + 0.4f, -1.0f});
        o.push_back({x + 0.4f, 0.0f});
    }
    // The seed corner goes because (0, 0) is added again as the last point; with both, the outline
    // would start and end on the same corner.
    o.erase(o.begin());
    o.push_back({16.0f, 0.0f});
    o.push_back({16.0f, 1.0f});
    o.push_back({0.0f, 1.0f});
    o.push_back({0.0f, 0.0f});
    return o;
}

TEST(PolygonDecomposerTest, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        Outline outline;
        // A lower bound, since an outline can be split in many ways. The comb needs 33: one piece
        // for each of its 32 teeth and one for the bar.
        size_t minPieces;
    };
    // Counter-clockwise with one inward corner at (1, 1). Its area is 2 + 2 = 4, and the reversed
    // copy gives -4.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"L", ell, 2},
        {"L clockwise", Reversed(ell), 2},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"12-gon, convex but too many corners", Regular(12, 1.0f), 2},
        {"star", Star(5, 2.0f, 0.8f), 5},
        {"comb of 128 corners", Comb(), 33},
        {"square with repeated and straight corners", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = PolygonDecomposer::Decompose(c.outline);
        ASSERT_FALSE(r.degenerate);
        EXPECT_GE(r.pieces.size(), c.minPieces);
        EXPECT_EQ(r.droppedSlivers, 0);
        float area = 0.0f;
        for (const auto& piece : r.pieces) {
            // Box2D polygons hold at most 8 corners by default, which is why even the convex
            // 12-gon must be cut in two.
            EXPECT_LE(piece.size(), 8u);
            EXPECT_GE(piece.size(), 3u);
            EXPECT_TRUE(PolygonDecomposer::IsConvex(piece));
            // Summed with its sign on purpose: a clockwise piece would subtract and spoil the
            // total.
            area += PolygonDecomposer::SignedArea(piece);
        }
        // Only the input may be clockwise, so only its area loses the sign. A gap between pieces
        // makes the sum too small, an overlap too large.
        float whole = std::fabs(PolygonDecomposer::SignedArea(c.outline));
        // The tolerance grows with the outline: 0.0004 for the L of area 4.
        EXPECT_NEAR(area, whole, 1e-4f * whole);
    }
}

TEST(PolygonDecomposerTest, DegenerateAndSliverOutlines) {
    float nan = std::nanf("");
    struct Case {
        const char* name;
        Outline outline;
    };
    // Each entry fails for its own reason: too few points, no area, corners that merge into one, a
    // size of a millimetre, or a coordinate that is not a number.
    const Case degenerate[] = {
        {"empty", {}},
        {"two points", {{0, 0}, {1, 0}}},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"one point repeated", {{1, 1}, {1, 1}, {1, 1}}},
        {"too small to simulate", {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}, {0, 0.001f}}},
        {"not finite", {{0, 0}, {nan, 0}, {1, 1}}},
    };
    for (const Case& c : degenerate) EXPECT_TRUE(PolygonDecomposer::Decompose(c.outline).degenerate) << c.name;

    // A square with a hair-thin spike: the spike's pieces are dropped, the square stays.
    Outline spiky{{0, 0}, {1, 0}, {1, 0.5f}, {3, 0.5005f}, {1, 0.501f}, {1, 1}, {0, 1}};
    auto r = PolygonDecomposer::Decompose(spiky);
    ASSERT_FALSE(r.degenerate);
    // The spike is 0.001 wide at its base and 2 long, an area of about 0.001. That is too little
    // for the area check below to notice, so this count is what proves that pieces were dropped.
    EXPECT_GT(r.droppedSlivers, 0);
    float area = 0.0f;
    for (const auto& p : r.pieces) area += PolygonDecomposer::SignedArea(p);
    EXPECT_NEAR(area, 1.0f, 0.01f);
}

using ColliderTest = PhysicsTest;

TEST_F(ColliderTest, ConcaveOutlineCollidesOnlyWhereItIs) {
    GameObject* go = Make("ell", {0.0f, 0.0f});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), poly);
    // This point lies within the outline's 2 by 3 bounding box, yet outside both arms of the L.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2.0f}), nullptr) << "inside the notch";

    // A second path adds a separate island.
    poly->SetPath(1, {{5, 0}, {6, 0}, {6, 1}});
    // SetPoints filled path 0, so setting path 1 makes two.
    EXPECT_EQ(poly->pathCount(), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 0.2f}), poly);
}

TEST_F(ColliderTest, ShapesAndOffsetsFollowScaleRotationAndMirroring) {
    GameObject* go = Make("wedge", {0.0f, 0.0f});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    auto* box = Make("box", {10.0f, 0.0f})->AddComponent<BoxCollider2D>();
    auto* circle = Make("circle", {20.0f, 0.0f})->AddComponent<CircleCollider2D>();
    // Offsets are in the object's own space: scaled and turned with it.
    auto* shifted = Make("shifted box", {30.0f, 0.0f})->AddComponent<BoxCollider2D>();
    shifted->SetOffset({1.0f, 0.0f});
    auto* lifted = Make("lifted circle", {40.0f, 0.0f})->AddComponent<CircleCollider2D>();
    lifted->SetOffset({0.0f, 1.0f});
    struct Probe {
        Collider2D* collider;  // null: nothing there
        Vector2 point;
    };
    // The box is hit 0.4 from its centre and missed at 0.8. The shifted box is centred on x = 31,
    // so its own object's position at x = 30 is empty.
    const Probe before[] = {{poly, {0.2f, 0.2f}},    {box, {10.4f, 0.0f}},     {nullptr, {10.8f, 0.0f}},
                            {circle, {20.4f, 0.0f}}, {shifted, {31.4f, 0.0f}}, {nullptr, {30.0f, 0.0f}},
                            {lifted, {40.0f, 1.4f}}, {nullptr, {40.0f, 0.0f}}};
    for (const Probe& p : before)
        EXPECT_EQ(Physics2D::OverlapPoint(p.point), p.collider) << p.point.x << ", " << p.point.y;

    // A negative scale mirrors the wedge and turns its winding round: the corner (1, 0) lands on
    // (-2, 0), so the hit moves to the left side and (0.2, 0.2) becomes empty.
    go->transform()->SetLocalScale({-2.0f, 1.0f, 1.0f});
    box->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    circle->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
    shifted->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    lifted->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
    // Scale acts on offset and size alike. The lifted circle's centre goes to y = 1 * 3 = 3 and
    // its radius to 0.5 * 3 = 1.5, so y = 4.4 is inside and y = 1.4, which is 1.6 below the
    // centre, is not.
    const Probe after[] = {{poly, {-1.5f, 0.2f}},    {nullptr, {0.2f, 0.2f}},   {box, {10.8f, 0.0f}},
                           {circle, {20.0f, 1.4f}},  {shifted, {32.8f, 0.0f}},  {nullptr, {30.8f, 0.0f}},
                           {lifted, {40.0f, 4.4f}},  {nullptr, {40.0f, 1.4f}}};
    for (const Probe& p : after)
        EXPECT_EQ(Physics2D::OverlapPoint(p.point), p.collider) << p.point.x << ", " << p.point.y;

    // A quarter turn carries the offset round: the box now sits above its object.
    shifted->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    shifted->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The offset (1, 0) turns into (0, 1), which puts the box between y = 0.5 and y = 1.5.
    EXPECT_EQ(Physics2D::OverlapPoint({30.0f, 1.4f}), shifted);
    EXPECT_EQ(Physics2D::OverlapPoint({31.0f, 0.0f}), nullptr);
}

TEST_F(ColliderTest, ChildColliderMovedOnItsBodyIsRebuilt) {
    GameObject* car = Make("car", {0.0f, 0.0f});
    auto* rb = car->AddComponent<Rigidbody2D>();
    // A kinematic body does not fall, so the probe points stay valid after the step.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* part = GameObject::Create("part", car->transform());
    part->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto* shape = part->AddComponent<BoxCollider2D>();
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), shape);
    part->transform()->SetLocalPosition({-2.0f, 0.0f, 0.0f});
    part->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
    // A unit box turned by 45 degrees reaches 0.707 above its centre, an unturned one only 0.5, so
    // this hit proves the rotation as well as the move.
    EXPECT_EQ(Physics2D::OverlapPoint({-2.0f, 0.65f}), shape) << "the turned box's corner";
    EXPECT_EQ(shape->attachedRigidbody(), rb);
}

TEST_F(ColliderTest, EdgesAreSolidFromBothSides) {
    GameObject* ground = Make("ground", {0.0f, 0.0f});
    auto* edge = ground->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}});
    // Three points make two segments, one shape each.
    EXPECT_EQ(edge->shapeCount(), 2);
    Rigidbody2D* above = MakeBody<CircleCollider2D>("above", {1.0f, 1.0f});
    Rigidbody2D* below = MakeBody<CircleCollider2D>("below", {-1.0f, -1.0f});
    // Negative gravity makes the lower ball fall upwards onto the underside of the edge.
    below->SetGravityScale(-1.0f);
    Steps(100);
    EXPECT_NEAR(above->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(below->position().y, -0.5f, 0.02f);
}

TEST_F(ColliderTest, DegenerateShapesAreLeftOutWithALogLine) {
    LogCapture cap;
    GameObject* go = Make("flat", {0.0f, 0.0f});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(poly->shapeCount(), 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "degenerate"));
    poly->SetPoints({{0, 0}, {std::nanf(""), 0}, {0, 1}});
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.0f);
    circle->SetRadius(-2.0f);
    go->AddComponent<BoxCollider2D>()->SetSize({0.0f, 1.0f});
    go->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}});
    // Six bad inputs went in: the flat outline, the outline with a NaN, radius 0, radius -2, the
    // box without width and the edge with a single point.
    EXPECT_GE(cap.Count(LogLevel::Error), 6u);

    // Scaled to nothing: shapes vanish without an assertion, and come back.
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    Steps(2);
    EXPECT_EQ(circle->shapeCount(), 0);
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    Steps(2);
    // The circle returns with a shape, so neither 0 nor -2 may have stayed as its working radius.
    EXPECT_EQ(circle->shapeCount(), 1);
    // Losing its shapes must not stop the body: it went on falling.
    EXPECT_LT(rb->position().y, 0.0f);
}

TEST_F(ColliderTest, MaterialsMixAsExpected) {
    // A box sliding on a floor: with no friction it keeps going; with friction it stops.
    struct Case {
        float friction;
        bool keepsSliding;
    };
    for (Case c : {Case{0.0f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.friction);
        // Each case needs an empty world, or its floor and box would overlap those of the case
        // before.
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        GameObject* floor = Make("floor", {0.0f, -0.5f});
        auto* fc = floor->AddComponent<BoxCollider2D>();
        fc->SetSize({100.0f, 1.0f});
        // Floor and box get the same friction, so the result does not hang on how two different
        // values are mixed.
        fc->SetSharedMaterial(PhysicsMaterial2D{c.friction, 0.0f});
        Rigidbody2D* box = MakeBody<BoxCollider2D>("box", {0.0f, 0.5f});
        box->SetSharedMaterial(PhysicsMaterial2D{c.friction, 0.0f});
        Steps(5);
        box->SetVelocity({5.0f, 0.0f});
        Steps(50);
        // 50 steps of 0.02 s are one second. Friction 1 brakes at about 9.81 m/s², which stops 5
        // m/s in roughly half of that.
        EXPECT_EQ(box->velocity().x > 4.0f, c.keepsSliding);
    }
    // Bounciness: the larger side wins.
    GameObject* floor = Make("floor2", {50.0f, -0.5f});
    floor->AddComponent<BoxCollider2D>()->SetSize({4.0f, 1.0f});
    CircleCollider2D* ball = nullptr;
    Rigidbody2D* rb = MakeBody<CircleCollider2D>("ball", {50.0f, 3.0f}, RigidbodyType2D::Dynamic, &ball);
    ball->SetSharedMaterial(PhysicsMaterial2D{0.4f, 1.0f});
    float top = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        // The fall from 3 to 0.5 takes about 0.71 s, or 36 steps. Counting only after step 40
        // keeps the starting height out, so the maximum comes from the bounce.
        if (i > 40) top = std::max(top, rb->position().y);
    }
    EXPECT_GT(top, 2.0f) << "bounced back up";
}

}  // namespace
}  // namespace vz::testing
