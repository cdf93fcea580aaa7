#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/scene/detail/OwnedList.h"

namespace vz {

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) {
    go->transform_.parent_ = nullptr;
    ++Transform::hierarchyChanges_;
    go->SetScene(this);
    roots_.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) { return detail::TakeOwned(roots_, go); }

void Scene::DestroyAll() {
    auto& rt = ObjectRuntime::Instance();
    // Hooks may destroy or create objects; keep going until the scene is empty. Roots a hook has
    // destroyed already are skipped, and the roots go together at the end of each round.
    for (int round = 0; round < 16 && !roots_.empty(); ++round) {
        bool destroyedAny = false;
        rt.BeginDestroyPass();
        for (const Handle<GameObject>& h : detail::Handles(roots_)) {
            GameObject* root = h.get();
            if (!root || root->destroying_) continue;
            rt.DestroyInPass(root);
            destroyedAny = true;
        }
        rt.EndDestroyPass();
        if (!destroyedAny) break;
    }
    roots_.clear();
    loaded_ = false;
}

}  // namespace vz
