#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace vz {

class GameObject;
class Transform;
class Collider2D;
class Collider;
struct Collision2D;

// A behaviour attached to a game object. The engine calls the hooks below; every hook runs on the
// main thread. Order inside one frame: start for new components, then for each due physics step
// FixedUpdate, the physics step and its contact hooks; then Update, routines, LateUpdate, render,
// end-of-frame routines and finally pending destroys.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // A disabled component gets no Start/Update/LateUpdate/FixedUpdate; its routines keep running.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live_; }
    bool hasStarted() const { return started_; }
    bool isDestroyed() const { return destroyed_; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait; later resumes happen after Update.
    RoutineId StartCoroutine(Routine routine);
    RoutineId StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Called once when the object first becomes active, right after creation for an active object
    // (for a template instance: after the whole tree has been built).
    virtual void Awake() {}
    // Called each time the component becomes enabled and its object active.
    virtual void OnEnable() {}
    // Called before the component's first Update or FixedUpdate, after whoever created it set its fields.
    virtual void Start() {}
    // Called every physics step (0.02 s of scaled time), before the physics world steps.
    virtual void FixedUpdate() {}
    // Called once a frame.
    virtual void Update() {}
    // Called once a frame after every Update and routine.
    virtual void LateUpdate() {}
    // Called when the component stops being enabled or its object stops being active.
    virtual void OnDisable() {}
    // Called once when the component or its object is destroyed, if Awake ran.
    virtual void OnDestroy() {}

    // Contacts and triggers, delivered after the physics step that found them.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    // Simple 3D trigger volumes (boat hulls against water areas).
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    // The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool) {}
    // The application is about to quit; Application::CancelQuit() keeps it running.
    virtual void OnApplicationQuit() {}

    // Which of the per-frame hooks the concrete type T overrides: the runtime only visits those, so
    // the many components without a per-frame hook cost nothing each frame.
    enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    template <typename T> static constexpr uint8_t FrameHooksOf() {
        uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
        return hooks;
    }

private:
    friend class GameObject;
    friend class ObjectRuntime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    uint8_t frameHooks_ = 0;
    size_t registrySlot_ = static_cast<size_t>(-1);  // index in ObjectRuntime::components()
    size_t tickSlot_ = static_cast<size_t>(-1);      // index in the runtime's list of per-frame hooks
};

}  // namespace vz
