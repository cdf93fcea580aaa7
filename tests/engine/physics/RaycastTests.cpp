/*
 * Checks 3D raycasts against axis-aligned cubes placed by BoxAt, with expected hits worked out
 * from their faces. No frame is run, so the rays must see boxes and deactivations at once.
 */
#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace vz::testing {
namespace {

using RaycastTest = PhysicsTest;

// The size is the full edge length: a cube of size 1 at z = 5 has its front face at 4.5.
BoxCollider* BoxAt(const char* name, Vector3 position, float size = 1.0f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({size, size, size});
    return box;
}

TEST_F(RaycastTest, TheNearestEnabledBoxAlongTheRayIsHit) {
    BoxCollider* near = BoxAt("near", {0.0f, 0.0f, 5.0f});
    BoxCollider* far = BoxAt("far", {0.0f, 0.0f, 10.0f});
    BoxAt("aside", {3.0f, 0.0f, 2.0f});

    RaycastHit hit = Physics::Raycast({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 2.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // From z = -10 to the face at 4.5; the direction's length of 2 does not scale it.
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.5f);

    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, 10.0f)) << "beyond the distance";
    near->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}).collider, far);
    // A slanted ray through the box aside, and one that passes between them.
    EXPECT_EQ(Physics::Raycast({0.0f, 0.0f, -10.0f}, {3.0f, 0.0f, 12.0f}).collider->gameObject()->name(), "aside");
    // The ray is at x = 1.5 beside the cube that starts at 2.5, and at about 2.4 when it reaches
    // the far one, which ends at 0.5.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -10.0f}, {1.5f, 0.0f, 12.0f}));
}

TEST_F(RaycastTest, StartingInsideHitsAtOnceAndBadDirectionsHitNothing) {
    BoxCollider* box = BoxAt("box", {0.0f, 0.0f, 0.0f}, 4.0f);
    RaycastHit inside = Physics::Raycast({0.5f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(inside.collider, box);
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Vector3 dir : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{nan, 0.0f, 1.0f}})
        EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, -10.0f}, dir));
    // A ray straight ahead from x = 0 would hit the cube, so the miss comes from the NaN.
    EXPECT_FALSE(Physics::Raycast({nan, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace vz::testing
