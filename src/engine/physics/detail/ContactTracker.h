#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace vz {

class Collider2D;
class GameObject;

namespace detail {

class WorldCore;

// Turns Box2D's per-fixture contact call-backs into per-collider enter/stay/exit events. Box2D
// reports during the step, when no game code may run, so everything is buffered and delivered
// afterwards to the components of both objects.
class ContactTracker final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While held, a pair whose last fixture contact ends (a collider being rebuilt) stays alive until
    // the next step tells whether the new fixtures still touch, so a rebuild sends no exit and enter.
    void Hold() { ++holding_; }
    void Release() { --holding_; }

    // A trigger that has just been enabled reports what it already overlaps without waiting for a step.
    void QueueImmediateOverlaps(Collider2D* trigger, WorldCore& core);

    // After each step: ends pairs that were kept alive but did not touch again, delivers buffered
    // events, then a stay for every pair that was touching before the step and still is (unless both
    // of its bodies sleep).
    void AfterStep();
    // Delivers buffered events only (between steps).
    void Flush();
    void Clear();

    bool Touching(const Collider2D* a, const Collider2D* b) const;
    size_t pairCount() const { return pairs_.size(); }
    // Calls fn(other) for every collider touching c.
    template <typename Fn> void ForEachTouching(const Collider2D* c, Fn&& fn) const;

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Key {
        uint64_t lo, hi;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
    };
    struct Pair {
        Handle<Collider2D> a, b;
        Key key;
        int count = 0;        // touching fixture contacts
        bool trigger = false;
        bool fresh = true;    // entered since the last stay round
        bool provisional = false;
    };
    struct Event {
        Event(Kind k, bool t, Handle<Collider2D> first, Handle<Collider2D> second)
            : kind(k), trigger(t), a(std::move(first)), b(std::move(second)) {}
        Kind kind;
        bool trigger;
        Handle<Collider2D> a, b;
        int pointCount = 0;
        b2Vec2 points[b2_maxManifoldPoints]{};
        float separations[b2_maxManifoldPoints]{};
        b2Vec2 normal{0.0f, 0.0f};  // from a toward b
        b2Vec2 velocityA{0.0f, 0.0f}, velocityB{0.0f, 0.0f};
    };

    static Key KeyOf(const Collider2D* a, const Collider2D* b);
    Pair* Find(const Key& key);
    void Remove(const Key& key);
    void Deliver(const Event& e);
    void DeliverEvents();
    static void FillFromContact(Event& e, b2Contact* contact, bool swapped);
    static b2Contact* FindTouchingContact(const Collider2D* a, const Collider2D* b);

    std::vector<Pair> pairs_;
    std::unordered_map<Key, size_t, KeyHash> index_;
    std::vector<Event> events_;
    std::vector<Event> stays_;
    int holding_ = 0;
    bool delivering_ = false;
};

template <typename Fn> void ContactTracker::ForEachTouching(const Collider2D* c, Fn&& fn) const {
    for (const Pair& p : pairs_) {
        if (p.count <= 0 && !p.provisional) continue;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b) continue;
        if (a == c) fn(b);
        else if (b == c) fn(a);
    }
}

}  // namespace detail
}  // namespace vz
