/*
 * Drives scene loading and transform hierarchies through the engine's own calls and checks what
 * the world holds afterwards. The scene tests register a builder callback under a name, load it at
 * once or leave it to a later frame, and then look objects up by name. Objects and scenes are
 * reached through static calls and outlast a test's local variables, so the plain Transform tests
 * call MainLoop::ResetEngine themselves at both ends. Those tests change an ancestor and then read
 * a descendant, to catch values kept from before the change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Singleton.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

class SceneLoads : public testing::EngineTest {};

// Counts in a static because the component is already destroyed when the test reads the result.
// Nothing resets it between loads, so a test has to zero it first.
struct Marker : Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

TEST_F(SceneLoads, SingleLoadReplacesScenesButKeepsSurvivors) {
    SceneManager::RegisterScene("A", [](Scene&) { GameObject::Create("fromA")->AddComponent<Marker>(); });
    SceneManager::RegisterScene("B", [](Scene&) { GameObject::Create("fromB"); });
    SceneManager::LoadSceneNow("A", LoadSceneMode::Single);
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    // Zeroed after the setup, so the count covers just the load of B.
    Marker::destroyed = 0;

    // No mode is given: the checks below hold only if the default replaces the old scenes, as
    // Single does.
    SceneManager::LoadScene("B");
    // The load waits for the end of the frame: what the caller writes now is seen by the new scene.
    EXPECT_NE(GameObject::Find("fromA"), nullptr);
    Frames(1);
    EXPECT_EQ(GameObject::Find("fromA"), nullptr);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
}

// While A is torn down for B, the component's OnDestroy creates an object. It must join B: in the
// dying scene it would be lost, and an extra scene made to hold it would push the count above 1.
TEST_F(SceneLoads, ObjectsMadeWhileTheOldSceneGoesLandInTheNewOne) {
    struct MakesOnDestroy : Component {
        void OnDestroy() override { GameObject::Create("madeLate"); }
    };
    SceneManager::RegisterScene("A", [](Scene&) { GameObject::Create("a")->AddComponent<MakesOnDestroy>(); });
    SceneManager::RegisterScene("B", [](Scene&) {});
    SceneManager::LoadSceneNow("A", LoadSceneMode::Single);
    Scene* b = SceneManager::LoadSceneNow("B", LoadSceneMode::Single);
    GameObject* late = GameObject::Find("madeLate");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->scene(), b);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoads, AdditiveAndAsyncLoads) {
    SceneManager::RegisterScene("Base", [](Scene&) { GameObject::Create("base"); });
    SceneManager::RegisterScene("Extra", [](Scene&) { GameObject::Create("extra"); });
    SceneManager::LoadSceneNow("Base", LoadSceneMode::Single);
    Scene* loaded = nullptr;
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive, [&](Scene* s) { loaded = s; });
    Frames(1);
    // The async load needs two frames: after the first the callback has not run yet, after the
    // second it has.
    EXPECT_EQ(loaded, nullptr);
    Frames(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "Extra");
    EXPECT_NE(GameObject::Find("base"), nullptr);
    EXPECT_NE(GameObject::Find("extra"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Base");
    SceneManager::UnloadScene(loaded);
    Frames(1);
    EXPECT_EQ(GameObject::Find("extra"), nullptr);
}

TEST_F(SceneLoads, SingleLoadDropsListenersExceptPermanentNames) {
    SceneManager::RegisterScene("A", [](Scene&) {});
    int calls = 0;
    Messenger::AddListener("Start", [&] { ++calls; });
    Messenger::AddListener("LevelWon", [&] { ++calls; });
    // The mark belongs to the event name, not to a listener, so it also covers the one added
    // before it.
    Messenger::MarkAsPermanent("LevelWon");
    SceneManager::LoadSceneNow("A", LoadSceneMode::Single);
    Messenger::Broadcast("Start");
    Messenger::Broadcast("LevelWon");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Messenger::HasEvent("Start"));
}

struct MusicManager : Singleton<MusicManager> {};

TEST_F(SceneLoads, SingletonFindsOrCreatesOneInstance) {
    MusicManager* a = MusicManager::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "MusicManagerContainer");
    EXPECT_EQ(MusicManager::Instance(), a);
    // Destroyed immediately, so the next Instance() has nothing to find and must create a new
    // object.
    DestroyImmediate(a->gameObject());
    MusicManager* b = MusicManager::Instance();
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(FindObjectsOfType<MusicManager>().size(), 1u);
}

TEST(Transform, HierarchyPosesAndReparenting) {
    MainLoop::ResetEngine();
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    child->transform()->SetLocalPosition({1, 0, 0});
    // Local (1,0,0) turned 90 degrees about z is (0,1,0); adding the parent's (10,0,0) gives
    // (10,1,0).
    Vector3 w = child->transform()->position();
    EXPECT_NEAR(w.x, 10.0f, 1e-5f);
    EXPECT_NEAR(w.y, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);

    // Keep the world pose…
    child->transform()->SetParent(nullptr, true);
    // Detached with its world pose kept, the child now has (10,1,0) and 90 degrees as local
    // values. The next SetParent starts from these.
    EXPECT_NEAR(child->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    // …or keep the local values.
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(child->transform()->localPosition().y, 1.0f, 1e-5f);
    // The kept local (10,1,0) turned 90 degrees is (-1,10,0); adding the parent's 10 gives x = 9.
    EXPECT_NEAR(child->transform()->position().x, 9.0f, 1e-5f);

    // Negative scale mirrors children.
    parent->transform()->SetLocalEulerAngles({0, 0, 0});
    parent->transform()->SetLocalScale({-1, 1, 1});
    child->transform()->SetLocalPosition({2, 0, 0});
    EXPECT_NEAR(child->transform()->position().x, 8.0f, 1e-5f);

    // Angles read back in [0, 360).
    child->transform()->SetLocalEulerAngles({0, 0, -30});
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 330.0f, 1e-3f);

    uint64_t v = child->transform()->version();
    parent->transform()->SetPosition({0, 0, 0});
    EXPECT_NE(child->transform()->version(), v);

    auto* second = GameObject::Create("s", parent->transform());
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    MainLoop::ResetEngine();
}

// What a transform keeps between reads (its parent's inverse, its world rotation, its angles from
// a quaternion) follows every change above it, through a grandparent and a new parent.
TEST(Transform, KeptWorldValuesFollowChangesAboveThem) {
    MainLoop::ResetEngine();
    auto* top = GameObject::Create("top");
    auto* mid = GameObject::Create("mid", top->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    auto* other = GameObject::Create("other");
    Transform* t = leaf->transform();
    // Sets a world pose and reads it back, which fails if the position was turned into local
    // values with an outdated parent inverse. The last two checks ask for that inverse directly
    // and compare with the stored local position. The parent is fetched on every call, so the
    // helper still works after a reparenting.
    auto expectPose = [&](Vector3 position, float degrees, const char* step) {
        t->SetPosition(position);
        t->SetEulerAngles({0, 0, degrees});
        const Vector3 p = t->position();
        EXPECT_NEAR(p.x, position.x, 1e-4f) << step;
        EXPECT_NEAR(p.y, position.y, 1e-4f) << step;
        EXPECT_NEAR(t->eulerAngles().z, degrees, 1e-3f) << step;
        const Vector3 back = t->parent()->InverseTransformPoint(position);
        EXPECT_NEAR(back.x, t->localPosition().x, 1e-4f) << step;
        EXPECT_NEAR(back.y, t->localPosition().y, 1e-4f) << step;
    };
    // Read before anything is set again: what was kept must already have moved with the change.
    auto expectCarried = [&](float degrees, const char* step) {
        EXPECT_NEAR(t->eulerAngles().z, degrees, 1e-3f) << step;
        // Out through mid and back again must return (1,2): a current forward transform paired
        // with an outdated inverse would miss it.
        const Vector3 there = mid->transform()->TransformPoint({1, 2, 0});
        const Vector3 back = mid->transform()->InverseTransformPoint(there);
        EXPECT_NEAR(back.x, 1.0f, 1e-4f) << step;
        EXPECT_NEAR(back.y, 2.0f, 1e-4f) << step;
    };
    expectPose({3, 4, 0}, 30, "at rest");
    top->transform()->SetPosition({10, -2, 0});
    expectCarried(30, "grandparent moved");
    expectPose({3, 4, 0}, 30, "grandparent moved");
    top->transform()->SetLocalEulerAngles({0, 0, 90});
    expectCarried(120, "grandparent turned");
    expectPose({-1, 5, 0}, 45, "grandparent turned");
    mid->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 20}));
    EXPECT_NEAR(mid->transform()->localEulerAngles().z, 20.0f, 1e-3f);
    expectPose({2, 2, 0}, 10, "parent turned by a quaternion");
    other->transform()->SetLocalEulerAngles({0, 0, 180});
    t->SetParent(other->transform(), true);
    // World 10 under a parent at 180 is local -170, read back as 190.
    EXPECT_NEAR(t->localEulerAngles().z, 190.0f, 1e-3f);
    expectPose({7, 1, 0}, 60, "new parent");
    MainLoop::ResetEngine();
}

// Changes far above reach every transform below, read or not between them: its version moves and
// its pose follows, also after two changes with no read between and after reading a parent only.
TEST(Transform, ChangesAboveReachEveryTransformBelow) {
    MainLoop::ResetEngine();
    auto* top = GameObject::Create("top");
    auto* mid = GameObject::Create("mid", top->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    leaf->transform()->SetLocalPosition({1, 0, 0});
    std::vector<uint64_t> versions{leaf->transform()->version()};
    // Compares with the last version seen and records the new one, so each call reports just what
    // happened since the call before it.
    auto changed = [&] {
        const uint64_t v = leaf->transform()->version();
        const bool moved = v != versions.back();
        versions.push_back(v);
        return moved;
    };
    EXPECT_NEAR(leaf->transform()->position().x, 1.0f, 1e-5f);
    top->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(changed());
    // Between the two moves the version is read but not the pose. A second change dropped because
    // the leaf was already marked outdated would fail here.
    top->transform()->SetPosition({20, 0, 0});
    EXPECT_TRUE(changed());
    EXPECT_NEAR(leaf->transform()->position().x, 21.0f, 1e-5f);
    EXPECT_NEAR(mid->transform()->position().x, 20.0f, 1e-5f);
    top->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(changed());
    EXPECT_NEAR(mid->transform()->eulerAngles().z, 90.0f, 1e-3f);  // the parent alone is read
    // Here mid has had its angles read since the turn and leaf has not, so the change must pass
    // through a parent and child in different states.
    top->transform()->SetPosition({0, 0, 0});
    EXPECT_TRUE(changed());
    EXPECT_NEAR(leaf->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(leaf->transform()->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FALSE(changed()) << "reading changes nothing";
    auto* other = GameObject::Create("other");
    leaf->transform()->SetParent(other->transform(), true);
    // Reparenting counts as a change even though the world pose is kept.
    EXPECT_TRUE(changed());
    mid->transform()->SetPosition({5, 5, 0});
    EXPECT_FALSE(changed()) << "the old parent is no longer above it";
    MainLoop::ResetEngine();
}

}  // namespace
}  // namespace vz
