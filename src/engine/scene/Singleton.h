#pragma once

#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace vz {

// Base of single-instance components: Instance() is the existing component of type T in any loaded
// scene (active or not), or a new one on a new object named after the type with "Container" appended.
template <typename T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (T* cached = Cache().get()) return cached;
        T* found = FindObjectOfType<T>(true);
        if (!found) {
            GameObject* go = GameObject::Create(ShortTypeName(typeid(T)) + "Container");
            found = go->AddComponent<T>();
        }
        Cache() = found;
        return found;
    }
    // True when an instance exists, without creating one.
    static bool Exists() { return Cache().get() || FindObjectOfType<T>(true); }

private:
    static Handle<T>& Cache() {
        static Handle<T> h;
        return h;
    }
};

}  // namespace vz
