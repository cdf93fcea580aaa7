/*
 * Asks a fixed layout of four colliders what a point, shape, ray or moving box touches, and
 * compares the answers with distances worked out from the layout. No test here runs a frame, so
 * the queries themselves must take in colliders just created and transforms just moved. Overlap
 * results are compared as sets of names, ray and box casts by name and distance. The query
 * settings are changed only at the end of a test, after the checks that need the defaults.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace vz::testing {
namespace {

// Four static colliders on three layers:
//   "box"     2x2 box at (0, 0), layer 8
//   "ball"    circle r 0.5 at (3, 0), layer 9
//   "sensor"  trigger circle r 0.5 at (-3, 0), layer 8
//   "diamond" 1x1 box turned 45 degrees at (0, 3), layer 10
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Must come first: the reset would wipe out objects made before it.
        PhysicsTest::SetUp();
        GameObject* box = Make("box", {0.0f, 0.0f});
        box->SetLayer(8);
        box->AddComponent<BoxCollider2D>()->SetSize({2.0f, 2.0f});
        GameObject* ball = Make("ball", {3.0f, 0.0f});
        ball->SetLayer(9);
        ball->AddComponent<CircleCollider2D>();
        GameObject* sensor = Make("sensor", {-3.0f, 0.0f});
        sensor->SetLayer(8);
        sensor->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        GameObject* diamond = Make("diamond", {0.0f, 3.0f}, 45.0f);
        diamond->SetLayer(10);
        diamond->AddComponent<BoxCollider2D>();
    }

    // Reduces a result to names, since the order in which overlaps are found is not part of what
    // is tested.
    static std::set<std::string> Names(const std::vector<Collider2D*>& found) {
        std::set<std::string> out;
        for (Collider2D* c : found) out.insert(c->name());
        return out;
    }
    // Lets single results be compared in the same way, with null becoming the empty set.
    static std::set<std::string> Names(Collider2D* c) { return c ? std::set<std::string>{c->name()} : std::set<std::string>{}; }
};

constexpr uint32_t kAll = LayerMask::Everything;
constexpr uint32_t kL8 = LayerMask::Bit(8), kL9 = LayerMask::Bit(9), kL10 = LayerMask::Bit(10);

TEST_F(QueryTest, OverlapsFindWhatTheyTouchOnTheMaskedLayers) {
    using S = std::set<std::string>;
    struct Case {
        const char* what;
        std::vector<Collider2D*> found;
        S expected;
    };
    // The corner of the diamond is 0.707 from its centre. The point (0.45, 3.45) lies within its
    // bounding box but outside the diamond, as 0.45 + 0.45 > 0.707, while (0.6, 3.0) is inside
    // only because the box is turned. From (1.5, 0) the box is 0.5 away and the ball 1.0, hence
    // the radii 0.49, 0.6 and 1.1. The thin box spans x from 0.75 to 2.75 lying down, but only
    // 1.70 to 1.80 upright.
    const Case cases[] = {
        {"point in box", Physics2D::OverlapPointAll({0.0f, 0.0f}, kAll), S{"box"}},
        {"point in box, other layer", Physics2D::OverlapPointAll({0.0f, 0.0f}, kL9), S{}},
        {"point beside the diamond's corner", Physics2D::OverlapPointAll({0.45f, 3.45f}, kAll), S{}},
        {"point in the diamond", Physics2D::OverlapPointAll({0.6f, 3.0f}, kL10), S{"diamond"}},
        {"small circle", Physics2D::OverlapCircleAll({1.5f, 0.0f}, 0.6f, kAll), S{"box"}},
        {"large circle", Physics2D::OverlapCircleAll({1.5f, 0.0f}, 1.1f, kAll), S{"box", "ball"}},
        {"large circle, ball's layer", Physics2D::OverlapCircleAll({1.5f, 0.0f}, 1.1f, kL9), S{"ball"}},
        {"circle just short of the box", Physics2D::OverlapCircleAll({1.5f, 0.0f}, 0.49f, kAll), S{}},
        {"thin box lying across the gap", Physics2D::OverlapBoxAll({1.75f, 0.0f}, {2.0f, 0.1f}, 0.0f, kAll), S{"box", "ball"}},
        {"same box stood upright", Physics2D::OverlapBoxAll({1.75f, 0.0f}, {2.0f, 0.1f}, 90.0f, kAll), S{}},
        {"area round the sensor", Physics2D::OverlapAreaAll({-4.0f, -1.0f}, {-2.0f, 1.0f}, kAll), S{"sensor"}},
        {"area given corner first", Physics2D::OverlapAreaAll({-2.0f, 1.0f}, {-4.0f, -1.0f}, kL8), S{"sensor"}},
        {"area over everything", Physics2D::OverlapAreaAll({-5.0f, -5.0f}, {5.0f, 5.0f}, kL8 | kL10),
         S{"box", "sensor", "diamond"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.found), c.expected) << c.what;

    EXPECT_EQ(Names(Physics2D::OverlapPoint({3.0f, 0.0f})), (S{"ball"}));
    // The radius covers all four colliders, so only the mask makes the answer unique.
    EXPECT_EQ(Names(Physics2D::OverlapCircle({0.0f, 0.0f}, 10.0f, kL10)), (S{"diamond"}));
    EXPECT_EQ(Names(Physics2D::OverlapBox({0.0f, 3.0f}, {0.1f, 0.1f}, 0.0f)), (S{"diamond"}));
    EXPECT_EQ(Names(Physics2D::OverlapArea({2.9f, -0.1f}, {3.1f, 0.1f})), (S{"ball"}));

    Physics2D::SetQueriesHitTriggers(false);
    // The same area found the sensor above; the setting alone now hides it.
    EXPECT_TRUE(Physics2D::OverlapAreaAll({-4.0f, -1.0f}, {-2.0f, 1.0f}).empty());
}

TEST_F(QueryTest, RaysHitNearestFirst) {
    // The direction has length 2, yet the expected distance is 6.5, from -10 to the sensor's edge
    // at -3.5: distances are in world units, not multiples of the direction.
    RaycastHit2D first = Physics2D::Raycast({-10.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->name(), "sensor");
    EXPECT_NEAR(first.point.x, -3.5f, 1e-4f);
    EXPECT_NEAR(first.distance, 6.5f, 1e-4f);
    EXPECT_NEAR(first.normal.x, -1.0f, 1e-4f);

    auto all = Physics2D::RaycastAll({-10.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "sensor");
    EXPECT_EQ(all[1].collider->name(), "box");
    EXPECT_EQ(all[2].collider->name(), "ball");
    // The box begins at x = -1 and the ball at 2.5, which gives 9 and 12.5 from a start at -10.
    EXPECT_NEAR(all[1].distance, 9.0f, 1e-4f);
    EXPECT_NEAR(all[2].distance, 12.5f, 1e-4f);

    struct Case {
        const char* what;
        RaycastHit2D hit;
        const char* expected;  // null: no hit
        float distance;
    };
    // The length of 6 ends half a metre before the sensor. The zero direction starts 0.22 from the
    // ball's centre, inside its radius of 0.5. The diamond's lowest corner is at 3 - 0.707 =
    // 2.293, or 0.793 above the start at 1.5.
    const Case cases[] = {
        {"masked to the ball's layer", Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::kInfinity, kL9), "ball", 12.5f},
        {"too short", Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 6.0f), nullptr, 0.0f},
        {"starts inside the box", Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}), "box", 0.0f},
        {"zero direction picks the point", Physics2D::Raycast({3.2f, 0.1f}, {0.0f, 0.0f}), "ball", 0.0f},
        {"straight up into the diamond", Physics2D::Raycast({0.0f, 1.5f}, {0.0f, 1.0f}, 5.0f, kL10), "diamond", 1.5f - 0.70710678f + 0.0f},
        {"past everything", Physics2D::Raycast({-10.0f, 10.0f}, {1.0f, 0.0f}), nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.expected) {
            EXPECT_FALSE(c.hit);
            continue;
        }
        ASSERT_TRUE(c.hit);
        EXPECT_EQ(c.hit.collider->name(), c.expected);
        EXPECT_NEAR(c.hit.distance, c.distance, 1e-3f);
    }

    // With this off, the collider around the start is passed over, so the ray that hit the box at
    // distance 0 above goes on to the ball.
    Physics2D::SetQueriesStartInColliders(false);
    RaycastHit2D fromInside = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside.collider->name(), "ball");
}

TEST_F(QueryTest, BoxCastStopsWhereTheShapesMeet) {
    struct Case {
        const char* what;
        Vector2 origin;
        float angle;
        Vector2 direction;
        float distance;
        const char* expected;
        float hitDistance;
    };
    const float h = 0.70710678f;  // half diagonal of a unit square
    // Expected travel is the distance between centres less what each shape extends along the cast.
    // The flat face takes 0.5 and the diamond's corner 0.707, leaving 8.793; corner onto corner
    // leaves 8.586. On the diagonal the centres are sqrt(50) = 7.071 apart and each square takes
    // 0.5, leaving 6.071, although the direction given is not of unit length.
    const Case cases[] = {
        {"flat face onto the diamond's corner", {-10.0f, 3.0f}, 0.0f, {1.0f, 0.0f}, 20.0f, "diamond", 10.0f - 0.5f - h},
        {"corner onto corner", {-10.0f, 3.0f}, 45.0f, {1.0f, 0.0f}, 20.0f, "diamond", 10.0f - 2.0f * h},
        {"turned flat onto the diamond's face", {-5.0f, 8.0f}, 45.0f, {1.0f, -1.0f}, 20.0f, "diamond",
         std::sqrt(50.0f) - 1.0f},
        {"falls short", {-10.0f, 3.0f}, 0.0f, {1.0f, 0.0f}, 5.0f, nullptr, 0.0f},
        {"sideways misses", {-10.0f, 3.0f}, 0.0f, {0.0f, 1.0f}, 20.0f, nullptr, 0.0f},
        {"starts inside the box", {0.5f, 0.5f}, 0.0f, {1.0f, 0.0f}, 20.0f, "box", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mask leaves out the ball's layer, so only the box, the sensor and the diamond can be
        // hit.
        RaycastHit2D hit = Physics2D::BoxCast(c.origin, {1.0f, 1.0f}, c.angle, c.direction, c.distance, kL8 | kL10);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.hitDistance, 0.005f);
        // A cast that starts in an overlap has no meeting point along the way, so normal and
        // centroid are checked only after real travel.
        if (c.hitDistance > 0.0f) {
            EXPECT_LT(Vector2::Dot(hit.normal, c.direction), 0.0f) << "the normal faces the cast";
            // The centroid is where the moving box's centre is at the hit, so it follows from the
            // origin and the distance.
            Vector2 centroid = c.origin + c.direction.normalized() * hit.distance;
            EXPECT_NEAR(hit.centroid.x, centroid.x, 1e-4f);
            EXPECT_NEAR(hit.centroid.y, centroid.y, 1e-4f);
        }
    }
}

TEST_F(QueryTest, QueriesSeeTransformsMovedThisFrame) {
    GameObject* box = GameObject::Find("box");
    // The query comes straight after the move with no step between, so it must bring the physics
    // up to date first. Both the old and the new place are checked.
    box->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({50.0f, 0.0f}), nullptr);
}

TEST_F(QueryTest, BadQueriesAreRefused) {
    LogCapture cap;
    float nan = std::nanf("");
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, nan), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, -1.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({nan, 0.0f}, {1.0f, 1.0f}, 0.0f), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, nan}, {1.0f, 0.0f}));
    EXPECT_FALSE(Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, nan, {1.0f, 0.0f}, 5.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({nan, nan}), nullptr);
    // An exact count: six bad queries leave five error lines, so not every refusal is logged.
    EXPECT_EQ(cap.Count(LogLevel::Error), 5u);
}

}  // namespace
}  // namespace vz::testing
