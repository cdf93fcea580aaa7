#pragma once

#include <typeinfo>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"

namespace vz::game {

// Base of every manager of the game, each deriving with itself as T. Unlike the engine's base it
// only takes over an *active* instance of a scene, and it logs when it has to make one, so a manager
// that a scene forgot to carry shows up in the log.
template <typename T>
class Singleton : public vz::Singleton<T> {
public:
    // The cached instance while it lives; else the active one of a loaded scene; else a new one on a
    // new object named after T with "Container" appended.
    static T* Instance() {
        if (T* cached = instance.get()) return cached;
        instance = FindObjectOfType<T>(false);
        if (!instance) {
            GameObject* go = GameObject::Create(ShortTypeName(typeid(T)) + "Container");
            instance = go->AddComponent<T>();
            Log::Info("Instancing singleton {}", go->name());
        }
        return instance.get();
    }

private:
    // Weak, so a manager destroyed with its scene reads as absent and the next request replaces it.
    inline static Handle<T> instance;
};

}  // namespace vz::game
