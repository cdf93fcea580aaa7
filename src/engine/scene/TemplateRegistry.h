#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vz {

class GameObject;
class Transform;

// Object templates: named factories that build a fresh object tree. Awake and OnEnable of the whole
// tree run after it is built, before Instantiate returns.
class TemplateRegistry {
public:
    // The factory creates the root (under the given parent, which may be null) and its children.
    using Factory = std::function<GameObject*(Transform* parent)>;

    static void Register(const std::string& name, Factory factory);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    // The instance is named after the template with "(Clone)" appended. Null (and a log line) for
    // an unknown name.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

private:
    static GameObject* Build(std::string_view name, Transform* parent, const Vector3* position,
                             const Quaternion* rotation);
};

}  // namespace vz
