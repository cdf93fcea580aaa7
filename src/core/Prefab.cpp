/*
 * Turns a held template name into a new object through the registry, after turning away an empty
 * name with an error log and a null result so that the registry is not asked for it.
 */
#include "core/Prefab.h"

#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"

namespace vz::game {

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (name.empty()) {
        Log::Error("Cannot instantiate an empty template reference");
        return nullptr;
    }
    return TemplateRegistry::Instantiate(name, parent);
}

GameObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    if (name.empty()) {
        Log::Error("Cannot instantiate an empty template reference");
        return nullptr;
    }
    return TemplateRegistry::Instantiate(name, position, rotation, parent);
}

}  // namespace vz::game
