#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"

namespace vz {

using ListenerId = uint64_t;

// The global message bus: named events with listeners of zero or more typed arguments.
// - A broadcast calls, inside the call, every listener the name had when the broadcast began,
//   in the order added; listeners added during it wait for the next broadcast, removed ones are
//   still called. Broadcasts may nest.
// - The same listener added twice is called twice; removing takes away its last addition.
// - Removing from an unknown name does nothing; a name disappears with its last listener.
// - All listeners of a name share one argument signature; a mismatch is logged and refused.
// - A listener whose owner is destroyed is never called again; a component's listeners are
//   withdrawn when it is destroyed.
// - Cleanup() (run on every single scene load) drops every name that is not marked permanent.
class Messenger {
public:
    // A free listener; owner (optional) ties its life to a scene object or component.
    template <typename... A>
    static ListenerId AddListener(std::string_view name, std::type_identity_t<std::function<void(A...)>> fn,
                                  const Object* owner = nullptr) {
        auto l = std::make_shared<Listener<Sig<A...>>>();
        l->fn = std::move(fn);
        return Add(name, std::type_index(typeid(Sig<A...>)), std::move(l), owner, nullptr, 0);
    }
    static ListenerId AddListener(std::string_view name, std::function<void()> fn, const Object* owner = nullptr) {
        return AddListener<>(name, std::move(fn), owner);
    }
    // A member function listener; removable with the same object and member function.
    template <typename C, typename... A>
    static ListenerId AddListener(std::string_view name, C* obj, void (C::*method)(A...)) {
        auto l = std::make_shared<Listener<Sig<std::decay_t<A>...>>>();
        l->fn = [obj, method](std::decay_t<A>... args) { (obj->*method)(args...); };
        MethodKey key = KeyOf(method);
        return Add(name, std::type_index(typeid(Sig<std::decay_t<A>...>)), std::move(l), OwnerOf(obj), obj, key);
    }

    static void RemoveListener(std::string_view name, ListenerId id);
    template <typename C, typename... A>
    static void RemoveListener(std::string_view name, C* obj, void (C::*method)(A...)) {
        RemoveByKey(name, obj, KeyOf(method));
    }

    template <typename... A>
    static void Broadcast(std::string_view name, A... args) {
        using S = Sig<Norm<A>...>;
        auto snapshot = Snapshot(name, std::type_index(typeid(S)));
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (!entry.Alive()) continue;
            static_cast<Listener<S>*>(entry.listener.get())->Call(Norm<A>(args)...);
        }
    }

    static bool HasEvent(std::string_view name);
    static size_t ListenerCount(std::string_view name);
    static void MarkAsPermanent(std::string_view name);
    static void Cleanup();
    static void RemoveAllListenersOf(const void* owner);
    // Forgets everything, permanent names included (tests).
    static void Reset();

private:
    template <typename... A> struct Sig {};
    // String literals travel as std::string so that they match std::string listeners.
    template <typename A>
    using Norm = std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>,
                                    std::string, std::decay_t<A>>;

    struct ListenerBase {
        virtual ~ListenerBase() = default;
    };
    template <typename S> struct Listener;
    template <typename... A>
    struct Listener<Sig<A...>> : ListenerBase {
        std::function<void(A...)> fn;
        void Call(A... args) { fn(args...); }
    };

    using MethodKey = uint64_t;
    template <typename M>
    static MethodKey KeyOf(M method) {
        // A stable fingerprint of a member function pointer (its bytes folded together).
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        uint64_t h = 1469598103934665603ull;
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
        return h | 1ull;
    }
    template <typename C>
    static const Object* OwnerOf(C* obj) {
        if constexpr (std::is_base_of_v<Object, C>) return obj;
        else return nullptr;
    }

public:
    struct Entry {
        ListenerId id = 0;
        std::shared_ptr<ListenerBase> listener;
        std::shared_ptr<ObjectLife> life;  // empty: no owner
        const void* ownerKey = nullptr;
        MethodKey methodKey = 0;
        bool Alive() const { return !life || life->alive; }
    };
    using List = std::vector<Entry>;

private:
    static ListenerId Add(std::string_view name, std::type_index sig, std::shared_ptr<ListenerBase> l, const Object* owner,
                          const void* ownerKey, MethodKey key);
    static void RemoveByKey(std::string_view name, const void* ownerKey, MethodKey key);
    static std::shared_ptr<const List> Snapshot(std::string_view name, std::type_index sig);
};

}  // namespace vz
