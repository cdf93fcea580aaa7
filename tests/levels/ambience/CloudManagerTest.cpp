/*
 * Runs a CloudManager in the engine fixture and checks its sky: the clumps it starts with, how
 * clouds fade, drift, leave and spawn, and how Start, Stop and the time scale act on it. Manager()
 * adds the component and sets its prefabs before a test calls Start() or runs the first frame. The
 * random seed is fixed where clouds are drawn, yet the checks give ranges, so they hold whatever
 * the seed yields. Frames last 1/60 s, which turns the frame counts into seconds.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/CloudManager.h"
#include "levels/CloudTemplates.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {
namespace {

class CloudManagerTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CloudTemplates::EnsureRegistered();
    }

    // A level whose terrain reaches x = width and y = height.
    void Level(float width, float height) {
        // The two layout objects mark opposite corners, so Level(18, 2) gives a width of 18 and a
        // height of 2 from positions alone. They are children of the object tagged Level.
        GameObject* level = GameObject::Create("Level");
        level->SetTag("Level");
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{width, height, 0}}) {
            GameObject* layout = GameObject::Create("Terrain", level->transform());
            layout->SetTag("TerrainLayout");
            layout->transform()->SetPosition(p);
        }
    }

    // The prefabs replace the component's list before its first frame. An empty list gives a
    // manager that has nothing to spawn.
    CloudManager* Manager(std::vector<Prefab> prefabs = CloudTemplates::All()) {
        auto* m = GameObject::Create("Clouds")->AddComponent<CloudManager>();
        m->cloudPrefabs = std::move(prefabs);
        return m;
    }

    // Nothing is checked for null on the way, so pass only a live cloud that has a renderer with a
    // material.
    static float Alpha(const Handle<GameObject>& cloud) {
        return cloud->GetComponentInChildren<Renderer>()->material()->GetFloat("_Alpha");
    }
};

TEST_F(CloudManagerTest, TheSkyStartsWithOneOrTwoClumpsAcrossTheLayout) {
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        MainLoop::ResetEngine();
        // The reset gives each seed a world of its own, so the templates are registered again
        // before Manager() asks for them.
        CloudTemplates::EnsureRegistered();
        Random::InitState(seed);
        Level(18.0f, 2.0f);
        CloudManager* m = Manager();
        LogCapture log;
        m->Start();
        m->movingClouds = false;  // the first frame would add a cloud of its own
        EXPECT_TRUE(log.Contains("Width: 18"));
        EXPECT_FLOAT_EQ(m->width, 18.0f);
        EXPECT_FLOAT_EQ(m->heightOffset, 2.0f);
        // The sky hangs 8 above the layout's height: 8 + 2 = 10 here, and 8 in the next test,
        // which has no terrain.
        EXPECT_FLOAT_EQ(m->transform()->localPosition().y, 10.0f);
        const size_t n = m->activeClouds.size();
        EXPECT_GE(n, 2u);
        EXPECT_LE(n, 6u);
        for (const auto& cloud : m->activeClouds) {
            const Vector3 p = cloud->transform()->position();
            // Clumps reach from x = -2 to one past the width, so 18 gives 19 and a layout 0 wide
            // gives 1.
            EXPECT_GE(p.x, -2.0f);
            EXPECT_LE(p.x, 19.0f);
            const Vector3 local = cloud->transform()->localPosition();
            EXPECT_GE(local.y, -1.0f);
            EXPECT_LE(local.y, 1.0f);
            EXPECT_GE(local.z, -8.0f);
            EXPECT_LE(local.z, 8.0f);
            EXPECT_EQ(cloud->transform()->parent(), m->transform());
            EXPECT_EQ(Alpha(cloud), 0.0f) << "clouds fade in";
        }
        // Each clump cloud counts down the first cluster, drawn at 2 to 4.
        EXPECT_GE(m->clusterCreationCount + static_cast<int>(n), 2);
        // For example, a draw of 3 followed by 5 clump clouds leaves the count at -2, and adding
        // the 5 gives the 3 back.
        EXPECT_LE(m->clusterCreationCount + static_cast<int>(n), 4);
    }
}

TEST_F(CloudManagerTest, CloudsFadeInDriftAndLeavePastTheLayout) {
    Random::InitState(11);
    CloudManager* m = Manager();  // no terrain: the layout is 0 wide, 0 high
    m->windSpeed = 3.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(m->transform()->localPosition().y, 8.0f);
    for (const auto& cloud : m->activeClouds) {
        // The first frame may already have moved a cloud by 3 / 60 = 0.05, so the bounds below
        // leave 0.1 of slack.
        const float x = cloud->transform()->position().x;
        // Clumps at x from -2 to 1, or a newcomer at -12.
        EXPECT_TRUE((x >= -2.0f && x <= 1.1f) || x < -11.9f) << x;
    }
    // A handle rather than a pointer, because it turns false once the cloud is destroyed, and the
    // end of the test relies on that.
    Handle<GameObject> first = m->activeClouds.front();
    const float x0 = first->transform()->position().x;
    // 180 frames are 3 s: enough to finish the fade-in, and 9 units of drift at speed 3.
    Frames(180);
    EXPECT_NEAR(Alpha(first), 1.0f, 1e-4f);
    EXPECT_NEAR(first->transform()->position().x, x0 + 3.0f * 3.0f, 0.1f);

    // Past local x 12 it fades out over 3 s, still drifting, and is then gone.
    while (first && !m->IsLeaving(first.get())) Frames(1);
    // The loop above also ends if the cloud dies before it is seen leaving. This stops the test
    // before the empty handle is used.
    ASSERT_TRUE(first);
    EXPECT_GT(first->transform()->localPosition().x, 12.0f);
    // The cloud is caught in the first frame past the limit, so it can be at most one frame's
    // drift, 0.05, beyond 12.
    EXPECT_LT(first->transform()->localPosition().x, 12.0f + 3.0f / 60.0f + 1e-3f);
    const float leftAt = first->transform()->position().x;
    // Half of the 3 s fade: the drift adds about 4.5 units and the alpha lies strictly between its
    // ends.
    Frames(90);
    ASSERT_TRUE(first);
    EXPECT_GT(first->transform()->position().x, leftAt + 4.0f);
    EXPECT_LT(Alpha(first), 0.9f);
    EXPECT_GT(Alpha(first), 0.0f);
    // 182 frames since leaving, two more than the fade takes, which leaves room for rounding and
    // for the removal itself.
    Frames(92);
    EXPECT_FALSE(first);
    for (const auto& cloud : m->activeClouds) EXPECT_TRUE(cloud) << "a removed cloud stayed listed";
}

TEST_F(CloudManagerTest, CloudsComeInClustersOfTwoToFour) {
    Random::InitState(5);
    CloudManager* m = Manager();
    for (int i = 0; i < 400; ++i) {
        const int before = m->clusterCreationCount;
        m->RandomizeNextSpawnTime();
        // With no cloud left to count, the call draws both the long wait and the size of the next
        // cluster.
        if (before <= 0) {
            EXPECT_GE(m->nextSpawnDelta, 25.0f);
            EXPECT_LE(m->nextSpawnDelta, 55.0f);
            EXPECT_GE(m->clusterCreationCount, 2);
            EXPECT_LE(m->clusterCreationCount, 4);
        } else {
            EXPECT_GE(m->nextSpawnDelta, 5.0f);
            EXPECT_LE(m->nextSpawnDelta, 15.0f);
            EXPECT_EQ(m->clusterCreationCount, before);
        }
        m->clusterCreationCount = before - 1;
    }
    // The first moving frame spawns a cloud at once at x = -12 (the clumps lie at -2 to 1 over a
    // layout without terrain), and the next one waits at least 5 s.
    Random::InitState(5);
    // The first manager is still alive and runs in the same frames, so the counts below look only
    // at this manager's own list.
    CloudManager* fresh = Manager();
    Frames(1);
    // Comparing floats exactly works only while a cloud is not moved in the frame that spawns it.
    const auto newcomers = std::count_if(fresh->activeClouds.begin(), fresh->activeClouds.end(), [](const auto& c) {
        return c->transform()->localPosition().x == CloudManager::kSpawnX;
    });
    EXPECT_EQ(newcomers, 1);
    EXPECT_GE(fresh->nextSpawnDelta, 5.0f);
    const size_t after = fresh->activeClouds.size();
    // 4 s is less than the shortest wait of 5 s, so no further cloud may join.
    Frames(60 * 4);
    EXPECT_EQ(fresh->activeClouds.size(), after);
}

TEST_F(CloudManagerTest, AStopFreezesTheSkyUntilTheNextStartAndAPauseHaltsIt) {
    Random::InitState(3);
    CloudManager* m = Manager();
    Frames(2);
    auto positions = [&] {
        std::vector<float> xs;
        // The list is read afresh at each call, so a cloud added or removed changes the vector's
        // length and fails the comparison too.
        for (const auto& c : m->activeClouds) xs.push_back(c->transform()->position().x);
        return xs;
    };
    Messenger::Broadcast(StaticStrings::Stop);
    const auto frozen = positions();
    // A stop must hold the spawn clock as well as the clouds. Otherwise newcomers would be due at
    // once after a long stop.
    const float delta = m->nextSpawnDelta;
    Frames(120);
    EXPECT_EQ(positions(), frozen);
    EXPECT_EQ(m->nextSpawnDelta, delta);

    Messenger::Broadcast(StaticStrings::Start);
    Frames(1);
    EXPECT_NE(positions(), frozen);

    Time::SetTimeScale(0.0f);
    const auto paused = positions();
    Frames(120);
    EXPECT_EQ(positions(), paused);
    Time::SetTimeScale(1.0f);
}

TEST_F(CloudManagerTest, WithoutTemplatesTheSkyStaysEmpty) {
    CloudManager* m = Manager({});
    Frames(3);
    EXPECT_TRUE(m->activeClouds.empty());
    EXPECT_EQ(m->SpawnCloud(), nullptr);
    // The first frame draws a wait of at least 5 s and the other two take 2 / 60 s off it, which
    // leaves about 4.97 at the lowest.
    EXPECT_GE(m->nextSpawnDelta, 4.9f) << "the spawn clock goes on";
    EXPECT_EQ(m->transform()->childCount(), 0);
}

TEST_F(CloudManagerTest, TheManagerStopsListeningWhenItGoes) {
    CloudManager* m = Manager();
    Frames(1);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Start), 1u);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Stop), 1u);
    Destroy(m->gameObject());
    // The destroyed object needs this frame to go before the listeners are counted.
    Frames(1);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Start), 0u);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Stop), 0u);
    Messenger::Broadcast(StaticStrings::Stop);
}

}  // namespace
}  // namespace vz::game::testing
