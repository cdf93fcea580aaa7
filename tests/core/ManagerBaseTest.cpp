/*
 * Asks Singleton's Instance() for a throwaway component under changing conditions and checks which
 * object comes back. A test sets up a state (nothing yet, a destroyed instance, a component
 * already in the scene, a scene load), asks again, then tells old from new by pointer, by object
 * name or by the tuning value.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

// A new instance has tuning 0, so a test writes another value to recognise an instance it has
// touched.
struct LevelLoader : Singleton<LevelLoader> {
    int tuning = 0;
};

using ManagerBase = vz::testing::EngineTest;

TEST_F(ManagerBase, CreatesOneNamedInstanceAndLogsOnlyThen) {
    LogCapture cap;
    LevelLoader* first = LevelLoader::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "LevelLoaderContainer");
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Instancing singleton LevelLoaderContainer"));

    // Drops the creation message of the first call, so the empty check below speaks for the second
    // call alone.
    cap.Clear();
    EXPECT_EQ(LevelLoader::Instance(), first);
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_EQ(FindObjectsOfType<LevelLoader>(true).size(), 1u);
}

TEST_F(ManagerBase, ADestroyedInstanceIsReplaced) {
    LevelLoader* first = LevelLoader::Instance();
    first->tuning = 5;
    DestroyImmediate(first->gameObject());
    LevelLoader* second = LevelLoader::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tuning, 0);
    EXPECT_EQ(FindObjectsOfType<LevelLoader>(true).size(), 1u);
}

TEST_F(ManagerBase, AnActiveSceneInstanceTakesPrecedenceOverAGeneratedOne) {
    auto* holder = GameObject::Create("Managers");
    auto* configured = holder->AddComponent<LevelLoader>();
    configured->tuning = 3;
    LogCapture cap;
    EXPECT_EQ(LevelLoader::Instance(), configured);
    EXPECT_FALSE(cap.Contains("Instancing singleton"));
}

TEST_F(ManagerBase, AnInactiveSceneInstanceIsNotTakenOver) {
    auto* holder = GameObject::Create("Managers");
    auto* parked = holder->AddComponent<LevelLoader>();
    // Switched off before the first Instance() call, so the lookup never gets to see it active.
    holder->SetActive(false);
    LevelLoader* got = LevelLoader::Instance();
    EXPECT_NE(got, parked);
    EXPECT_EQ(got->gameObject()->name(), "LevelLoaderContainer");
}

TEST_F(ManagerBase, ASceneLoadReplacesAManagerThatDoesNotSurviveIt) {
    SceneManager::RegisterScene("World", [](Scene&) {});
    // The first load puts the instance into "World"; the second then unloads the scene that holds
    // it.
    SceneManager::LoadSceneNow("World", LoadSceneMode::Single);
    LevelLoader* before = LevelLoader::Instance();
    before->tuning = 9;
    SceneManager::LoadSceneNow("World", LoadSceneMode::Single);
    LevelLoader* after = LevelLoader::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->tuning, 0);
}

}  // namespace
}  // namespace vz::game
