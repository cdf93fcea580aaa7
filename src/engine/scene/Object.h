#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace vz {

// Shared between an object and every handle to it; flips to dead when the object goes away.
struct ObjectLife {
    bool alive = true;
};

// Base of everything that lives in a scene: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    // False once Destroy has been asked for, even before the end of the frame.
    bool isDestroyRequested() const { return destroyRequested_; }

protected:
    friend class ObjectRuntime;
    bool destroyRequested_ = false;

private:
    uint64_t instanceId_;
    std::shared_ptr<ObjectLife> life_;
};

// A weak reference to a scene object or component: reads as none once the object is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: handles compare and assign like pointers
    Handle(T* p) : ptr_(p) {   // NOLINT
        if (p) life_ = static_cast<const Object*>(p)->life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// Demangled class name without namespaces ("vz::Foo" -> "Foo").
std::string ShortTypeName(const std::type_info& info);

}  // namespace vz
