#include "engine/scene/ObjectRuntime.h"

#include <algorithm>

#include "engine/Log.h"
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
    components_.push_back(c);
    ++liveCount_;
}

void ObjectRuntime::Unregister(Component* c) {
    // Most destroyed components are recent; search from the back.
    for (size_t i = components_.size(); i-- > 0;)
        if (components_[i] == c) {
            components_[i] = nullptr;
            --liveCount_;
            needsCompaction_ = true;
            return;
        }
}

void ObjectRuntime::Compact() {
    if (!needsCompaction_) return;
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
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
    bool active = go->activeInHierarchy();
    if (active && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_) return;
        active = go->activeInHierarchy();
    }
    bool shouldLive = active && c->enabled_;
    if (shouldLive && !c->live_) {
        c->live_ = true;
        c->OnEnable();
        if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
            c->startQueued_ = true;
            startQueue_.push_back(c);
        }
    } else if (!shouldLive && c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    // Routines end when their object goes inactive (not when the component is merely disabled).
    if (!go->activeInHierarchy()) RoutineScheduler::Instance().StopAll(c);
}

void ObjectRuntime::Refresh(GameObject* go, bool recursive) {
    if (!go) return;
    for (size_t i = 0; i < go->components_.size(); ++i) RefreshComponent(go->components_[i].get());
    if (recursive)
        for (size_t i = 0; i < go->transform_.children_.size(); ++i) Refresh(go->transform_.children_[i].get(), true);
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

void ObjectRuntime::CallFixedUpdate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_) c->FixedUpdate();
    }
}

void ObjectRuntime::CallUpdate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_) c->Update();
    }
}

void ObjectRuntime::CallLateUpdate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->started_) c->LateUpdate();
    }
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
    for (size_t i = 0; i < delayed_.size();) {
        if (now >= delayed_[i].due) {
            if (Object* o = delayed_[i].object.get()) QueueDestroy(o, 0.0f);
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (!delayed_[i].object.get()) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may queue more destroys; those run in this same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Handle<Object> h = destroyQueue_[i];
        if (Object* o = h.get()) DestroyNow(o);
    }
    destroyQueue_.clear();
    Compact();
}

void ObjectRuntime::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    }
}

void ObjectRuntime::RunDestroyCallbacks(Component* c) {
    if (c->destroyed_) return;
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    c->destroyed_ = true;
    RoutineScheduler::Instance().StopAll(c);
    if (c->awoken_) c->OnDestroy();
}

void ObjectRuntime::RunDestroyCallbacks(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) RunDestroyCallbacks(go->components_[i].get());
    for (size_t i = 0; i < go->transform_.children_.size(); ++i) RunDestroyCallbacks(go->transform_.children_[i].get());
}

void ObjectRuntime::DestroyGameObject(GameObject* go) {
    if (go->destroying_) return;
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->destroying_ = true;
        g->destroyRequested_ = true;
        for (auto& c : g->transform_.children_) mark(c.get());
    };
    mark(go);
    // Every hook of the tree runs while the whole tree still exists.
    RunDestroyCallbacks(go);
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
}

void ObjectRuntime::Reset() {
    startQueue_.clear();
    destroyQueue_.clear();
    delayed_.clear();
    constructed_.clear();
    constructionDepth_ = 0;
}

}  // namespace vz
