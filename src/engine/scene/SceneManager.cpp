/*
 * Keeps the loaded scenes in one shared state and changes them in two steps: requests are queued,
 * then ProcessPendingLoads carries them out, unloads before loads. LoadSceneNow does the real work
 * of a load: it tears down the old scenes in Single mode, runs the registered builder and tells
 * the listeners. Surviving objects live in a separate scene outside the loaded list, which neither
 * a single load nor an unload request touches.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/scene/Scene.h"

namespace vz {
namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    // Calls of ProcessPendingLoads to let pass first: 0 loads on the next call, 1 on the one
    // after.
    int framesToWait;
    SceneManager::Completion onLoaded;
};

struct State {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes, load order
    std::unique_ptr<Scene> survivors;
    // Points into scenes without owning; null until a scene is loaded or asked for.
    Scene* active = nullptr;
    std::vector<PendingLoad> pending;
    std::vector<Scene*> pendingUnloads;
    std::vector<std::function<void(Scene*, LoadSceneMode)>> loadedListeners;
    std::vector<std::function<void()>> beforeSingleListeners;
    int nextHandle = 1;
};

State& S() {
    static State s;
    return s;
}

// Makes an empty scene on demand, so callers get a scene even before the first load.
Scene* EnsureActive() {
    State& s = S();
    if (!s.active) {
        s.scenes.push_back(std::make_unique<Scene>("Untitled", s.nextHandle++));
        s.active = s.scenes.back().get();
    }
    return s.active;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return;
    }
    S().pending.push_back({name, mode, 0, {}});
}

void SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode, Completion onLoaded) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", name);
        return;
    }
    S().pending.push_back({name, mode, 1, std::move(onLoaded)});
}

void SceneManager::UnloadScene(Scene* scene) {
    if (scene) S().pendingUnloads.push_back(scene);
}

Scene* SceneManager::GetActiveScene() { return EnsureActive(); }

void SceneManager::SetActiveScene(Scene* scene) {
    // The survivors' scene is refused, since new active scenes are picked from the ordinary ones.
    if (scene && scene != S().survivors.get()) S().active = scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : S().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : S().scenes) out.push_back(s.get());
    if (S().survivors) out.push_back(S().survivors.get());
    return out;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::dontDestroyOnLoadScene() {
    State& s = S();
    if (!s.survivors) s.survivors = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return s.survivors.get();
}

// Works on roots: ownership passes from the old scene's root list to the surviving one. An object
// without a scene, or already there, is left alone.
void SceneManager::MoveToDontDestroyOnLoad(GameObject* root) {
    Scene* target = dontDestroyOnLoadScene();
    Scene* from = root->scene();
    if (from == target || !from) return;
    auto owned = from->TakeRoot(root);
    if (owned) target->AddRoot(std::move(owned));
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> fn) {
    S().loadedListeners.push_back(std::move(fn));
}

void SceneManager::AddBeforeSingleLoadListener(std::function<void()> fn) { S().beforeSingleListeners.push_back(std::move(fn)); }

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    State& s = S();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("Scene '{}' is not registered", name);
        return nullptr;
    }
    Builder builder = it->second;  // a builder may register scenes itself
    Scene* previousActive = s.active;
    auto fresh = std::make_unique<Scene>(name, s.nextHandle++);
    Scene* scene = fresh.get();
    if (mode == LoadSceneMode::Single) {
        for (auto& fn : s.beforeSingleListeners) fn();
        // Moved out first, so lookups by name or through LoadedScenes no longer find the old
        // scenes while their destroy hooks run.
        auto old = std::move(s.scenes);
        s.scenes.clear();
        // The new scene is active while the old ones go, so that anything their destroy hooks
        // create (a manager asked for the first time, say) lands in it rather than nowhere.
        s.scenes.push_back(std::move(fresh));
        s.active = scene;
        previousActive = nullptr;
        for (auto& sc : old) sc->DestroyAll();
        old.clear();
        // Runs the destroys still queued before the new scene is built.
        ObjectRuntime::Instance().ProcessDestroys();
        // Listeners of the old scene go with it; permanent names stay.
        Messenger::Cleanup();
    } else {
        s.scenes.push_back(std::move(fresh));
        s.active = scene;
    }
    auto& rt = ObjectRuntime::Instance();
    // Awake and OnEnable of what the builder creates wait for the outermost EndConstruction, so
    // they see the finished tree.
    rt.BeginConstruction();
    builder(*scene);
    rt.EndConstruction();
    // An additive scene is active only while it is built, then the earlier one takes over again.
    // With no earlier one, it stays active.
    if (mode == LoadSceneMode::Additive && previousActive) s.active = previousActive;
    // Iterates over a copy, so a listener may add another; that one is first called at the next
    // load.
    auto listeners = s.loadedListeners;
    for (auto& fn : listeners) fn(scene, mode);
    return scene;
}

bool SceneManager::ProcessPendingLoads() {
    State& s = S();
    bool loaded = false;
    auto unloads = std::move(s.pendingUnloads);
    s.pendingUnloads.clear();
    for (Scene* scene : unloads) {
        // The pointer is only compared with the loaded scenes, so a request for a scene that has
        // left the list, or queued twice, is skipped.
        auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
        if (it == s.scenes.end()) continue;
        std::unique_ptr<Scene> owned = std::move(*it);
        s.scenes.erase(it);
        // Reassigned before the hooks run, so that active does not name the scene being destroyed.
        if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
        owned->DestroyAll();
    }
    // Loads requested by a builder, hook or callback during this loop go to the emptied queue and
    // wait for the next call.
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& p : pending) {
        if (p.framesToWait > 0) {
            --p.framesToWait;
            s.pending.push_back(std::move(p));
            continue;
        }
        Scene* scene = LoadSceneNow(p.name, p.mode);
        loaded = loaded || scene;
        if (p.onLoaded) p.onLoaded(scene);
    }
    return loaded;
}

// Builders and the handle counter are kept, so registered scenes can be loaded again afterwards.
void SceneManager::Reset() {
    State& s = S();
    s.pending.clear();
    s.pendingUnloads.clear();
    auto old = std::move(s.scenes);
    s.scenes.clear();
    s.active = nullptr;
    for (auto& scene : old) scene->DestroyAll();
    if (s.survivors) s.survivors->DestroyAll();
    s.survivors.reset();
    old.clear();
    s.loadedListeners.clear();
    s.beforeSingleListeners.clear();
}

}  // namespace vz
