/*
 * Keeps a list of Light objects, joined on construction and left on destruction, and picks the
 * active ones from it. The list holds plain pointers and owns none of them.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"

namespace vz {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}

}  // namespace

Light::Light() { Registry().push_back(this); }

Light::~Light() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Vector3 Light::direction() const { return transform()->forward(); }

Light* Light::Create(std::string name, Vector3 eulerAngles) {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform()->SetLocalEulerAngles(eulerAngles);
    return go->AddComponent<Light>();
}

std::vector<Light*> Light::activeLights() {
    std::vector<Light*> out;
    for (Light* l : Registry()) {
        if (!l->isActiveAndEnabled()) continue;
        out.push_back(l);
        // Disabled lights never reach this count, so with A off and B, C, D on, the result is B,
        // C.
        if (static_cast<int>(out.size()) == kMaxLights) break;
    }
    return out;
}

}  // namespace vz
