/*
 * Builds and tears down the object tree, carries active-state changes through it, and searches it
 * by name or tag. A parent owns its children and an object owns its components; an object created
 * without a parent is handed to the active scene. Attaching a component or changing the active
 * state leads to ObjectRuntime::RefreshComponent, whose hooks can alter or delete the objects
 * being walked, so that walk holds handles. Destroy requests are passed on to ObjectRuntime.
 */
#include "engine/scene/GameObject.h"

#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/detail/OwnedList.h"

namespace vz {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Children go first, then our components, so that no component outlives its object.
    transform_.children_.clear();
    ForgetComponentLookups();
    components_.clear();
    // A lookup made while the components were being destroyed could have filled the cache again,
    // so it is emptied a second time.
    ForgetComponentLookups();
    Messenger::RemoveAllListenersOf(this);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        go->transform_.parent_ = parent;
        ++Transform::hierarchyChanges_;
        go->SetScene(parent->gameObject()->scene_);
        // Copied without running hooks: the new object has no components yet, so under an inactive
        // parent it simply starts inactive.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        scene->AddRoot(std::move(owned));
    }
    return go;
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : transform_.children_) c->SetScene(scene);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : transform_.children_) c->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RecomputeActiveInHierarchy();
}

void GameObject::RecomputeActiveInHierarchy() {
    // A root counts as having an active parent, so only its own flag decides.
    bool parentActive = !transform_.parent_ || transform_.parent_->gameObject_->activeInHierarchy_;
    SetActiveInHierarchyRecursive(parentActive);
}

void GameObject::SetActiveInHierarchyRecursive(bool parentActive) {
    // Both flags must hold: SetActive(true) under an inactive parent gives false && true = false,
    // so nothing is enabled until the parent is switched on.
    bool now = parentActive && activeSelf_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // A hook may destroy this object, or switch it again (that inner change then handles the rest
    // of the tree): stop at once either way.
    Handle<GameObject> self(this);
    // The handle is tested first, because reading activeInHierarchy_ after a hook destroyed this
    // object would touch freed memory.
    auto overtaken = [&] { return !self || activeInHierarchy_ != now; };
    // Parents are enabled before their children and disabled before them too, like a tree walk.
    if (changed) {
        auto& rt = ObjectRuntime::Instance();
        // Goes over handles, not the owned list, since a hook may add or destroy components during
        // the loop.
        for (const Handle<Component>& h : detail::Handles(components_)) {
            if (Component* c = h.get()) rt.RefreshComponent(c);
            if (overtaken()) return;
        }
    }
    for (const Handle<GameObject>& h : detail::Handles(transform_.children_)) {
        GameObject* child = h.get();
        // A child that a hook moved to another parent is skipped; its active state now follows
        // that parent.
        if (child && child->transform_.parent_ == &transform_) child->SetActiveInHierarchyRecursive(now);
        if (overtaken()) return;
    }
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t frameHooks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->frameHooks_ = frameHooks;
    components_.push_back(std::move(c));
    // Misses are cached as null too, so without this an earlier failed GetComponent would keep
    // hiding the new component.
    ForgetComponentLookups();
    auto& rt = ObjectRuntime::Instance();
    rt.Register(raw);
    // Comes last because it may run Awake and OnEnable, which can destroy the component; raw must
    // not be used afterwards.
    rt.RefreshComponent(raw);
}

namespace {

template <typename Pred>
GameObject* FindFirst(GameObject* go, Pred& pred) {
    // An inactive object ends the search of its whole subtree.
    if (!go->activeInHierarchy()) return nullptr;
    if (pred(go)) return go;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (GameObject* r = FindFirst(go->transform()->GetChild(i)->gameObject(), pred)) return r;
    return nullptr;
}

// The first active object in hierarchy order over every loaded scene.
template <typename Pred>
GameObject* FirstInLoadedScenes(Pred pred) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* r = FindFirst(root, pred)) return r;
    return nullptr;
}

template <typename Pred>
void FindAll(GameObject* go, Pred& pred, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    if (pred(go)) out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i) FindAll(go->transform()->GetChild(i)->gameObject(), pred, out);
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // An object marked for destruction no longer matches even while it is still in the tree, but
    // its children are still searched.
    return FirstInLoadedScenes([&](GameObject* g) { return !g->destroyRequested_ && g->name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstInLoadedScenes([&](GameObject* g) { return !g->destroyRequested_ && g->tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    auto pred = [&](GameObject* g) { return !g->destroyRequested_ && g->tag_ == tag; };
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) FindAll(root, pred, out);
    return out;
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    ObjectRuntime::Instance().QueueDestroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    ObjectRuntime::Instance().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects");
        return;
    }
    SceneManager::MoveToDontDestroyOnLoad(object);
}

}  // namespace vz
