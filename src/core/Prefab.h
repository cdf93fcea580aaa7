#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vz {
class GameObject;
class Transform;
}  // namespace vz

namespace vz::game {

// A reference to an object template of the engine's TemplateRegistry, held by the template's name:
// two references are the same template exactly when they name the same one, and the empty
// reference is no template at all.
struct Prefab {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Prefab&) const = default;

    // A fresh object tree named after the template with "(Clone)" appended. Null with a log line for
    // the empty reference or a name the registry does not hold.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;
};

}  // namespace vz::game
