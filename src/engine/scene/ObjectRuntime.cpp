#include "engine/scene/ObjectRuntime.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/OwnedList.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace vz {

ObjectRuntime& ObjectRuntime::Instance() {
    static ObjectRuntime r;
    return r;
}

void ObjectRuntime::Register(Component* c) {
    c->registrySlot_ = components_.size();
    components_.push_back(c);
    if (c->frameHooks_) {
        c->tickSlot_ = ticking_.size();
        ticking_.push_back(c);
    }
    ++liveCount_;
}

void ObjectRuntime::Unregister(Component* c) {
    // The slot leaves a gap, closed by the next compaction: creation order is update order.
    const size_t slot = c->registrySlot_;
    if (slot >= components_.size() || components_[slot] != c) return;
    components_[slot] = nullptr;
    c->registrySlot_ = static_cast<size_t>(-1);
    if (c->tickSlot_ < ticking_.size() && ticking_[c->tickSlot_] == c) ticking_[c->tickSlot_] = nullptr;
    c->tickSlot_ = static_cast<size_t>(-1);
    --liveCount_;
    needsCompaction_ = true;
}

void ObjectRuntime::Compact() {
    if (!needsCompaction_) return;
    size_t kept = 0;
    for (Component* c : components_) {
        if (!c) continue;
        c->registrySlot_ = kept;
        components_[kept++] = c;
    }
    components_.resize(kept);
    kept = 0;
    for (Component* c : ticking_) {
        if (!c) continue;
        c->tickSlot_ = kept;
        ticking_[kept++] = c;
    }
    ticking_.resize(kept);
    needsCompaction_ = false;
}

void ObjectRuntime::RefreshComponent(Component* c) {
    if (!c || c->destroyed_ || !c->gameObject_) return;
    if (constructionDepth_ > 0) {
        constructed_.push_back(c);
        return;
    }
    GameObject* go = c->gameObject_;
    if (go->destroying_) return;
    // A hook may destroy the component or its whole object (a second copy of a one-of-a-kind
    // manager removes itself so): nothing of either is read after that.
    Handle<Component> self(c);
    Handle<GameObject> owner(go);
    auto gone = [&] { return !self || !owner || c->destroyed_; };
    bool active = go->activeInHierarchy();
    if (active && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (gone()) return;
        active = go->activeInHierarchy();
    }
    bool shouldLive = active && c->enabled_;
    if (shouldLive && !c->live_) {
        c->live_ = true;
        c->OnEnable();
        if (gone()) return;
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    } else if (!shouldLive && c->live_) {
        c->live_ = false;
        c->OnDisable();
        if (gone()) return;
    }
    // Routines end when their object goes inactive (not when the component is merely disabled).
    if (!go->activeInHierarchy()) RoutineScheduler::Instance().StopAll(c);
}

void ObjectRuntime::Refresh(GameObject* go, bool recursive) {
    if (!go) return;
    Handle<GameObject> owner(go);
    for (const Handle<Component>& h : detail::Handles(go->components_)) {
        if (Component* c = h.get()) RefreshComponent(c);
        if (!owner) return;
    }
    if (!recursive) return;
    for (const Handle<GameObject>& h : detail::Handles(go->transform_.children_))
        if (GameObject* child = h.get()) Refresh(child, true);
}

void ObjectRuntime::BeginConstruction() { ++constructionDepth_; }

void ObjectRuntime::EndConstruction() {
    if (constructionDepth_ == 0) return;
    if (--constructionDepth_ > 0) return;
    auto pending = std::move(constructed_);
    constructed_.clear();
    for (auto& h : pending)
        if (Component* c = h.get()) RefreshComponent(c);
}

void ObjectRuntime::RunPendingStarts() {
    // Starts may create components whose Start must also run before the next update.
    for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& h : queue) {
            Component* c = h.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_) continue;
            if (!c->live_) continue;  // queued again when it is next enabled
            c->started_ = true;
            c->Start();
        }
    }
}

void ObjectRuntime::ForEachLive(const std::function<void(Component&)>& fn) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_) fn(*c);
    }
}

template <typename Hook>
void ObjectRuntime::CallFrameHook(uint8_t hook, Hook call) {
    // Components made meanwhile join the end of the list; they have not started, so they wait.
    for (size_t i = 0; i < ticking_.size(); ++i) {
        Component* c = ticking_[i];
        if (c && (c->frameHooks_ & hook) && c->live_ && c->started_) call(*c);
    }
}

void ObjectRuntime::CallFixedUpdate() {
    CallFrameHook(Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
}

void ObjectRuntime::CallUpdate() {
    CallFrameHook(Component::kUpdateHook, [](Component& c) { c.Update(); });
}

void ObjectRuntime::CallLateUpdate() {
    CallFrameHook(Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
}

void ObjectRuntime::QueueDestroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        delayed_.push_back({Handle<Object>(object), Time::timeAsDouble() + delaySeconds});
        return;
    }
    object->destroyRequested_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Mark the tree so that lookups skip it for the rest of the frame.
        std::function<void(GameObject*)> mark = [&](GameObject* g) {
            g->destroyRequested_ = true;
            for (auto& c : g->transform_.children_) mark(c.get());
        };
        mark(go);
    }
    destroyQueue_.push_back(Handle<Object>(object));
}

void ObjectRuntime::ProcessDestroys() {
    double now = Time::timeAsDouble();
    std::vector<Handle<Object>> due;
    size_t waiting = 0;
    for (size_t i = 0; i < delayed_.size(); ++i) {
        if (!delayed_[i].object) continue;
        if (now >= delayed_[i].due) {
            due.push_back(std::move(delayed_[i].object));
        } else {
            if (waiting != i) delayed_[waiting] = std::move(delayed_[i]);
            ++waiting;
        }
    }
    delayed_.resize(waiting);
    for (const Handle<Object>& h : due)
        if (Object* o = h.get()) QueueDestroy(o, 0.0f);
    // OnDestroy may queue more destroys; those run in this same pass.
    BeginDestroyPass();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Handle<Object> h = destroyQueue_[i];
        if (Object* o = h.get()) DestroyInPass(o);
    }
    destroyQueue_.clear();
    EndDestroyPass();
    Compact();
}

void ObjectRuntime::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(go, false);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    }
}

void ObjectRuntime::DestroyInPass(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(go, true);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    }
}

void ObjectRuntime::EndDestroyPass() {
    if (passDepth_ == 0 || --passDepth_ > 0) return;
    auto released = std::move(released_);
    released_.clear();
    // Every list is swept before anything is freed, so no list goes away while it is swept.
    std::unordered_set<const void*> swept;
    std::vector<std::unique_ptr<GameObject>> doomed;
    auto pending = [](const GameObject& g) { return g.pendingRelease_; };
    for (const Handle<GameObject>& h : released) {
        GameObject* go = h.get();
        if (!go) continue;  // went already, with a parent or a scene destroyed at once
        if (Transform* parent = go->transform_.parent_) {
            if (parent->gameObject_->destroying_) continue;  // goes with its parent
            if (swept.insert(&parent->children_).second) detail::TakeAll(parent->children_, pending, doomed);
        } else if (Scene* scene = go->scene_) {
            if (swept.insert(&scene->roots_).second) detail::TakeAll(scene->roots_, pending, doomed);
        }
    }
    doomed.clear();
}

void ObjectRuntime::RunDestroyCallbacks(Component* c) {
    if (c->destroyed_) return;
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    c->destroyed_ = true;
    if (c->gameObject_) c->gameObject_->ForgetComponentLookups();
    RoutineScheduler::Instance().StopAll(c);
    if (c->awoken_) c->OnDestroy();
    // It may wait a while to be freed (a destroy pass frees everything at its end): what is
    // broadcast meanwhile must not reach it.
    Messenger::RemoveAllListenersOf(c);
}

void ObjectRuntime::RunDestroyCallbacks(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) RunDestroyCallbacks(go->components_[i].get());
    for (size_t i = 0; i < go->transform_.children_.size(); ++i) RunDestroyCallbacks(go->transform_.children_[i].get());
}

void ObjectRuntime::DestroyGameObject(GameObject* go, bool inPass) {
    if (go->destroying_) return;
    Handle<GameObject> self(go);
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->destroying_ = true;
        g->destroyRequested_ = true;
        for (auto& c : g->transform_.children_) mark(c.get());
    };
    mark(go);
    // Every hook of the tree runs while the whole tree still exists.
    RunDestroyCallbacks(go);
    if (!self) return;  // a hook unloaded its scene, and it went with it
    if (inPass && passDepth_ > 0) {
        std::function<void(GameObject*)> unlisten = [&](GameObject* g) {
            Messenger::RemoveAllListenersOf(g);
            for (auto& child : g->transform_.children_) unlisten(child.get());
        };
        unlisten(go);
        go->pendingRelease_ = true;
        released_.push_back(std::move(self));
        return;
    }
    std::unique_ptr<GameObject> owned;
    if (Transform* parent = go->transform_.parent_) {
        owned = parent->TakeChild(go);
    } else if (go->scene_) {
        owned = go->scene_->TakeRoot(go);
    }
    owned.reset();
}

void ObjectRuntime::DestroyComponent(Component* c) {
    if (!c->gameObject_ || c->destroyed_) return;
    RunDestroyCallbacks(c);
    GameObject* go = c->gameObject_;
    if (go->destroying_) return;  // goes with its object
    detail::TakeOwned(go->components_, c).reset();
    go->ForgetComponentLookups();
}

void ObjectRuntime::Reset() {
    startQueue_.clear();
    destroyQueue_.clear();
    delayed_.clear();
    constructed_.clear();
    constructionDepth_ = 0;
}

}  // namespace vz
