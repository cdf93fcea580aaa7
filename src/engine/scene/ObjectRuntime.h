#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace vz {

class Component;
class GameObject;

// The engine's bookkeeping of live components: lifecycle hooks, start queue, destroy queue.
class ObjectRuntime {
public:
    static ObjectRuntime& Instance();

    // Every component ever registered and not yet destroyed, in creation order (may hold nulls).
    const std::vector<Component*>& components() const { return components_; }
    size_t liveComponentCount() const { return liveCount_; }

    void RunPendingStarts();
    void CallFixedUpdate();
    void CallUpdate();
    void CallLateUpdate();
    // Calls fn on every started, enabled component of an active object.
    void ForEachLive(const std::function<void(Component&)>& fn);

    void QueueDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    // End of frame: pending and due delayed destroys, then compaction.
    void ProcessDestroys();

    // While a template or a scene is being built, Awake/OnEnable wait until the whole tree exists.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Re-evaluates Awake/OnEnable/OnDisable for one object (and its children when recursive).
    void Refresh(GameObject* go, bool recursive);
    void RefreshComponent(Component* c);

    void Register(Component* c);
    void Unregister(Component* c);
    // Destroys every object of every scene and forgets all queued work (tests, shutdown).
    void Reset();

private:
    friend class Scene;
    // Inside a destroy pass, destroyed objects run every hook at once but stay in their owners'
    // lists until the outermost pass ends; each owner's list is then swept once, so destroying N
    // objects costs O(N) instead of one search and erase each.
    void BeginDestroyPass() { ++passDepth_; }
    void EndDestroyPass();
    void DestroyInPass(Object* object);
    void DestroyGameObject(GameObject* go, bool inPass);
    void DestroyComponent(Component* c);
    void RunDestroyCallbacks(GameObject* go);
    void RunDestroyCallbacks(Component* c);
    void Compact();

    template <typename Hook> void CallFrameHook(uint8_t hook, Hook call);

    std::vector<Component*> components_;
    // The components whose type has a per-frame hook, in creation order (may hold nulls).
    std::vector<Component*> ticking_;
    size_t liveCount_ = 0;
    bool needsCompaction_ = false;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    struct Delayed {
        Handle<Object> object;
        double due;
    };
    std::vector<Delayed> delayed_;
    int constructionDepth_ = 0;
    std::vector<Handle<Component>> constructed_;
    int passDepth_ = 0;
    std::vector<Handle<GameObject>> released_;  // destroyed in the open pass, still owned
};

}  // namespace vz
