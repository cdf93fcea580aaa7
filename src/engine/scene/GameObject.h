#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vz {

class Scene;

// A node of a scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject : public Object {
public:
    // Creates an object in the active scene, or under a parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    // Adds a component; Awake and OnEnable run at once when the object is active. Null when one of
    // them destroyed the new component or its object.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        Handle<T> added(c.get());
        Attach(std::move(c), Component::FrameHooksOf<T>());
        return added.get();
    }

    template <typename T> T* GetComponent() const {
        // Pieces and interface nodes are asked for the same few types many times a frame; the last
        // answers are kept until a component is added or destroyed.
        const std::type_info* type = &typeid(T);
        for (const ComponentLookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_[nextLookup_] = {type, const_cast<void*>(static_cast<const void*>(found))};
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % lookups_.size());
        return found;
    }
    template <typename T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : transform_.children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->transform_.parent_ ? go->transform_.parent_->gameObject() : nullptr) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->transform_.parent_ ? go->transform_.parent_->gameObject() : nullptr) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            auto mine = go->GetComponents<T>();
            out.insert(out.end(), mine.begin(), mine.end());
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with that exact name, in hierarchy order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class ObjectRuntime;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c, uint8_t frameHooks);
    // The kept GetComponent answers no longer hold once the components or their states change.
    void ForgetComponentLookups() const { lookups_ = {}; }
    void SetScene(Scene* scene);
    // Recomputes activeInHierarchy below this node and runs the enable/disable hooks that follow.
    void RecomputeActiveInHierarchy();
    void SetActiveInHierarchyRecursive(bool parentActive);
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        auto mine = GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
        for (const auto& child : transform_.children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool pendingRelease_ = false;  // destroyed in a destroy pass; freed when the pass ends
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    struct ComponentLookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };
    mutable std::array<ComponentLookup, 6> lookups_{};
    mutable uint8_t nextLookup_ = 0;
};

// Removes an object (with its children) or a component at the end of the frame, or after a delay in
// scaled seconds.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Removes it now; its OnDisable and OnDestroy run inside the call.
void DestroyImmediate(Object* object);
// Keeps a root object (and its tree) alive across single scene loads.
void DontDestroyOnLoad(GameObject* object);

// The first live component of type T in all loaded scenes (optionally on inactive objects too).
template <typename T> T* FindObjectOfType(bool includeInactive = false);
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace vz

#include "engine/scene/ObjectRuntime.h"

namespace vz {

template <typename T> T* FindObjectOfType(bool includeInactive) {
    for (Component* c : ObjectRuntime::Instance().components()) {
        if (!c || c->isDestroyed()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : ObjectRuntime::Instance().components()) {
        if (!c || c->isDestroyed()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace vz
