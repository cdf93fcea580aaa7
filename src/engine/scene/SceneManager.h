#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes are registered by name as builder functions that create the scene's objects.
// Loads take effect at the end of the frame in which they were asked for, so whatever the caller
// writes after the load call is in place before the new scene's objects are created.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using Completion = std::function<void(Scene*)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(std::string_view name);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Like LoadScene, one frame later, then calls onLoaded with the new scene.
    static void LoadSceneAsync(const std::string& name, LoadSceneMode mode, Completion onLoaded = {});
    static void UnloadScene(Scene* scene);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    // Loaded scenes in load order, with the scene of surviving objects last.
    static std::vector<Scene*> LoadedScenes();
    static int sceneCount();
    static Scene* dontDestroyOnLoadScene();
    static void MoveToDontDestroyOnLoad(GameObject* root);

    // Called once every scene change (after the new scene's objects exist).
    static void AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> fn);
    // Called before a single load unloads the current scenes.
    static void AddBeforeSingleLoadListener(std::function<void()> fn);

    // Main loop: carries out the loads that are due. Returns true when any scene was loaded.
    static bool ProcessPendingLoads();
    // Destroys every scene (including surviving objects) and forgets pending loads.
    static void Reset();
    // Builds a scene now (tests and start-up).
    static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode);
};

}  // namespace vz
