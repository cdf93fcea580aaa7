/*
 * Loads a level with one fixed and one falling custom shape, then sends Start and Stop over the
 * Messenger and watches the rigid bodies. The falling shape may move only between those two
 * messages, and the fixed one not at all. The cycle runs twice, because a shape that was put back
 * must also be able to fall again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "creator/SandboxCustomShape.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelConfig.h"
#include "levels/LevelContainer.h"
#include "levels/LevelLoader.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

class SandboxCustomShapeTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
    }
};

// A copy of the body's values, so a pose taken earlier stays a valid reference after the body has
// moved.
struct Pose {
    Vector2 pos;
    float rotation;
};

// Reads the physics body and not the transform. The shape must have a Rigidbody2D, as there is no
// null check.
Pose PoseOf(GameObject* shape) {
    auto* body = shape->GetComponent<Rigidbody2D>();
    return {body->position(), body->rotation()};
}

// A tall block leaning past its foot above a static slab: it must stand while the player builds,
// topple when a run starts, and be back where it stood when the run stops.
TEST_F(SandboxCustomShapeTest, AFallingShapeWaitsForTheRunFallsDuringItAndIsBackAfterIt) {
    LevelConfig c;
    // The slab's centre is at y = -1 and its outline reaches 0.5 up, so its top is at -0.5,
    // exactly where the tower's foot is placed.
    c.AddCustomShape({0.0f, -1.0f}, {1.0f, 1.0f}, false, 0.0f, {{-6, -0.5f}, {6, -0.5f}, {6, 0.5f}, {-6, 0.5f}}, true);
    // The foot spans x from 0 to 0.4, but the centre of the area lies at x = 0.8. The tower is
    // therefore off balance and topples by gravity alone, without a push.
    const std::vector<Vector2> leaning{{0, 0}, {0.4f, 0}, {1.6f, 3}, {1.2f, 3}};
    c.AddCustomShape({0.0f, -0.5f}, {1.0f, 1.0f}, true, 40.0f, leaning, true);
    GameObject* level = LevelLoader::Instance()->LoadFromLevelConfig(c, false, false);
    ASSERT_NE(level, nullptr);
    Transform* layout = level->GetComponent<LevelContainer>()->layoutContainer->transform();
    // The shapes are found by the order in which they were added to the config: slab first, tower
    // second.
    ASSERT_GE(layout->childCount(), 2);
    GameObject* slab = layout->GetChild(0)->gameObject();
    GameObject* tower = layout->GetChild(1)->gameObject();
    ASSERT_TRUE(slab->GetComponent<SandboxCustomShape>() && tower->GetComponent<SandboxCustomShape>());

    // Long enough for the unbalanced tower to fall if physics already acted on it, so standing
    // still proves that it is held.
    Frames(120);
    const Pose standing = PoseOf(tower);
    EXPECT_NEAR(standing.pos.y, -0.5f, 1e-4f) << "nothing falls while the player builds";
    EXPECT_NEAR(standing.rotation, 0.0f, 1e-4f);

    for (int run = 0; run < 2; ++run) {
        Messenger::Broadcast(StaticStrings::Start);
        Frames(180);
        const Pose fallen = PoseOf(tower);
        EXPECT_GT(fallen.rotation < 0 ? -fallen.rotation : fallen.rotation, 45.0f) << "run " << run << ": it toppled";
        // The tower's position is its foot, which started at -0.5. The limit of -1 is the middle
        // of the slab, which leaves room for some shift at the contact.
        EXPECT_GT(fallen.pos.y, -1.0f) << "run " << run << ": it lies on the slab, not through it";
        EXPECT_NEAR(PoseOf(slab).pos.y, -1.0f, 1e-4f) << "a fixed shape never moves";
        EXPECT_EQ(slab->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);

        Messenger::Broadcast(StaticStrings::Stop);
        // Read without a frame in between: the shape has to be put back while the Stop message is
        // being delivered.
        const Pose back = PoseOf(tower);
        EXPECT_NEAR(back.pos.x, standing.pos.x, 1e-4f) << "run " << run;
        EXPECT_NEAR(back.pos.y, standing.pos.y, 1e-4f) << "run " << run;
        EXPECT_NEAR(back.rotation, 0.0f, 1e-4f) << "run " << run;
        // Being put back is not enough. If the body stayed free or kept its speed, it would fall
        // again during these frames.
        Frames(60);
        EXPECT_NEAR(PoseOf(tower).pos.y, standing.pos.y, 1e-4f) << "run " << run << ": it stands again until the next run";
        EXPECT_EQ(tower->GetComponent<Rigidbody2D>()->velocity(), (Vector2{0.0f, 0.0f}));
    }
}

}  // namespace
}  // namespace vz::game
