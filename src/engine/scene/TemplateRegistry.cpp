#include "engine/scene/TemplateRegistry.h"

#include <map>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRuntime.h"

namespace vz {
namespace {
std::map<std::string, TemplateRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, TemplateRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

void TemplateRegistry::Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

bool TemplateRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

std::vector<std::string> TemplateRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, parent, nullptr, nullptr);
}

GameObject* TemplateRegistry::Instantiate(std::string_view name, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(name, parent, &position, &rotation);
}

GameObject* TemplateRegistry::Build(std::string_view name, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        Log::Error("The template '{}' does not exist", name);
        return nullptr;
    }
    Factory factory = it->second;  // a factory may register templates itself
    auto& rt = ObjectRuntime::Instance();
    rt.BeginConstruction();
    GameObject* root = factory(parent);
    if (root) {
        root->SetName(std::string(name) + "(Clone)");
        // Placed before the tree wakes, so Awake and OnEnable already see the final pose.
        if (position && rotation) root->transform()->SetPositionAndRotation(*position, *rotation);
    }
    // Awake of the tree may destroy the root (a second copy of a one-of-a-kind object).
    Handle<GameObject> built(root);
    rt.EndConstruction();
    return built.get();
}

}  // namespace vz
