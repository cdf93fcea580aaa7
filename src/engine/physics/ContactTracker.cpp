/*
 * Turns Box2D begin and end contact reports between fixtures into Enter, Stay and Exit call-backs
 * between colliders. BeginContact and EndContact keep one counted pair per two colliders and queue
 * events, because Box2D's world is locked while it reports contacts. QueueImmediateOverlaps adds
 * pairs for a trigger without waiting for a step. After a step, AfterStep settles provisional
 * pairs, delivers the queue and then sends Stay to pairs that still touch. The pair list and its
 * index must change together, since the index stores positions in the list.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Dispatch.h"
#include "engine/physics/detail/WorldCore.h"
#include "engine/scene/GameObject.h"

namespace vz::detail {

namespace {

// More rounds than this in one delivery means call-backs keep making new events; the rest waits.
constexpr int kMaxDeliveryRounds = 8;

Vector2 VelocityOf(const Collider2D* c) {
    const Rigidbody2D* rb = c->attachedRigidbody();
    return rb ? rb->velocity() : Vector2{};
}

}  // namespace

// Orders the two ids so that both argument orders give the same key: ids 7 and 3 make {3, 7}
// either way.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->instanceId(), y = b->instanceId();
    return x < y ? Key{x, y} : Key{y, x};
}

// The pointer refers into the pair vector, so it holds only until a pair is added or removed.
ContactTracker::Pair* ContactTracker::Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

// Fills the gap with the last pair instead of shifting the rest: removing slot 1 of 4 moves slot 3
// into slot 1 and re-indexes it. The key may be a reference to the removed pair's own key, so it
// is not read after the move.
void ContactTracker::Remove(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    size_t i = it->second;
    index_.erase(it);
    if (i + 1 != pairs_.size()) {
        pairs_[i] = std::move(pairs_.back());
        index_[pairs_[i].key] = i;
    }
    pairs_.pop_back();
}

// Box2D's normal runs from fixture A to fixture B; swapped flips it when the event's a owns
// fixture B. With no manifold points, as for sensors, the normal, points and separations stay
// untouched.
void ContactTracker::FillFromContact(Event& e, b2Contact* contact, bool swapped) {
    const b2Manifold* m = contact->GetManifold();
    e.pointCount = 0;
    if (m->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = m->pointCount;
        for (int i = 0; i < m->pointCount; ++i) {
            e.points[i] = wm.points[i];
            e.separations[i] = wm.separations[i];
        }
        e.normal = swapped ? -wm.normal : wm.normal;
    }
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = WorldCore::ColliderOf(contact->GetFixtureA());
    Collider2D* b = WorldCore::ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Key key = KeyOf(a, b);
    // Colliders with several fixtures begin several contacts. The first makes the pair and its
    // Enter; later ones just raise the count. A provisional pair is found here too, so a rebuilt
    // collider gets no second Enter.
    Pair* p = Find(key);
    if (!p) {
        Pair fresh;
        fresh.a = a;
        fresh.b = b;
        fresh.key = key;
        fresh.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        index_[key] = pairs_.size();
        pairs_.push_back(std::move(fresh));
        p = &pairs_.back();
        Event e{Kind::Enter, p->trigger, a, b};
        FillFromContact(e, contact, false);
        // Velocities are read now, not at delivery, because the bodies may move differently by
        // then.
        e.velocityA = ToB2(VelocityOf(a));
        e.velocityB = ToB2(VelocityOf(b));
        events_.push_back(std::move(e));
    }
    ++p->count;
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = WorldCore::ColliderOf(contact->GetFixtureA());
    Collider2D* b = WorldCore::ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Key key = KeyOf(a, b);
    Pair* p = Find(key);
    if (!p) return;
    // Other fixtures of the same two colliders still touch: with a count of 2, the first end
    // leaves 1 and queues no Exit.
    if (--p->count > 0) return;
    p->count = 0;
    // During a hold the pair stays open with a count of zero. A new contact raises the count
    // again; otherwise AfterStep sends the Exit.
    if (holding_ > 0) {
        p->provisional = true;
        return;
    }
    Event e{Kind::Exit, p->trigger, a, b};
    e.velocityA = ToB2(VelocityOf(a));
    e.velocityB = ToB2(VelocityOf(b));
    events_.push_back(std::move(e));
    Remove(key);
}

void ContactTracker::QueueImmediateOverlaps(Collider2D* trigger, WorldCore& core) {
    BodyState* bs = trigger->state_->body;
    if (!bs || !bs->body->IsEnabled() || core.locked()) return;
    core.SyncBody(bs);
    struct Query final : b2QueryCallback {
        b2Fixture* self = nullptr;
        int32 child = 0;
        WorldCore* core = nullptr;
        std::vector<Collider2D*>* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            // Box2D makes no contacts between fixtures of one body, so those are skipped.
            // Returning true keeps the query going.
            if (f->GetBody() == self->GetBody() || !core->FixturesMayTouch(self, f)) return true;
            Collider2D* other = WorldCore::ColliderOf(f);
            if (!other || std::find(found->begin(), found->end(), other) != found->end()) return true;
            // The box query goes by the broad phase's enlarged boxes, so the real shapes are
            // tested here, child by child (a chain has one child per segment).
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(self->GetShape(), child, f->GetShape(), i, self->GetBody()->GetTransform(),
                                  f->GetBody()->GetTransform())) {
                    found->push_back(other);
                    break;
                }
            return true;
        }
    };
    std::vector<Collider2D*> found;
    Query q;
    q.core = &core;
    q.found = &found;
    for (b2Fixture* f : trigger->state_->fixtures) {
        q.self = f;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            q.child = i;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            core.world().QueryAABB(&q, box);
        }
    }
    for (Collider2D* other : found) {
        Key key = KeyOf(trigger, other);
        // A pair that is already known has had its Enter.
        if (Find(key)) continue;
        Pair p;
        p.a = trigger;
        p.b = other;
        p.key = key;
        p.trigger = true;
        // Box2D has no contact for it yet; the next step either confirms it or ends it.
        p.provisional = true;
        index_[key] = pairs_.size();
        pairs_.push_back(std::move(p));
        events_.push_back(Event{Kind::Enter, true, trigger, other});
    }
}

// Provisional pairs count as touching, so a rebuild does not briefly read as separation.
bool ContactTracker::Touching(const Collider2D* a, const Collider2D* b) const {
    auto it = index_.find(KeyOf(a, b));
    if (it == index_.end()) return false;
    const Pair& p = pairs_[it->second];
    return p.count > 0 || p.provisional;
}

// The body's list also holds contacts of its other colliders and contacts whose boxes merely
// overlap, hence both tests. The first match is returned, so a Stay carries the points of one
// fixture pair even when several touch.
b2Contact* ContactTracker::FindTouchingContact(const Collider2D* a, const Collider2D* b) {
    BodyState* bs = a->state_->body;
    if (!bs) return nullptr;
    for (b2ContactEdge* e = bs->body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching()) continue;
        const Collider2D* ca = WorldCore::ColliderOf(c->GetFixtureA());
        const Collider2D* cb = WorldCore::ColliderOf(c->GetFixtureB());
        if ((ca == a && cb == b) || (ca == b && cb == a)) return c;
    }
    return nullptr;
}

// Calls both sides of an event. A call-back may destroy either collider, so the handles are
// resolved again before every call, and an event whose collider is already gone is dropped.
void ContactTracker::Deliver(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) return;

    // One side: the receiver's object, then its body's object when that is another one.
    auto side = [&](const Handle<Collider2D>& selfH, const Handle<Collider2D>& otherH, bool selfIsA) {
        Collider2D* self = selfH.get();
        if (!self || !otherH.get()) return;
        Handle<GameObject> own(self->gameObject());
        Rigidbody2D* rb = self->attachedRigidbody();
        Handle<GameObject> bodyObject(rb && rb->gameObject() != self->gameObject() ? rb->gameObject() : nullptr);
        auto call = [&](Component* c) {
            Collider2D* me = selfH.get();
            Collider2D* other = otherH.get();
            if (!me || !other) return false;
            if (e.trigger) {
                switch (e.kind) {
                    case Kind::Enter: c->OnTriggerEnter2D(other); break;
                    case Kind::Stay: c->OnTriggerStay2D(other); break;
                    case Kind::Exit: c->OnTriggerExit2D(other); break;
                }
                return true;
            }
            Collision2D col;
            col.collider = other;
            col.otherCollider = me;
            col.rigidbody = other->attachedRigidbody();
            col.otherRigidbody = me->attachedRigidbody();
            col.gameObject = other->gameObject();
            col.transform = other->transform();
            b2Vec2 vSelf = selfIsA ? e.velocityA : e.velocityB;
            b2Vec2 vOther = selfIsA ? e.velocityB : e.velocityA;
            // With a at (3, 0) and b at (-1, 0), a receives (4, 0) and b receives (-4, 0).
            col.relativeVelocity = FromB2(vSelf - vOther);
            col.contactCount = e.pointCount;
            // The stored normal runs from a to b; each side sees it pointing at itself.
            b2Vec2 n = selfIsA ? -e.normal : e.normal;
            for (int i = 0; i < e.pointCount; ++i) {
                ContactPoint2D& cp = col.contacts[static_cast<size_t>(i)];
                cp.point = FromB2(e.points[i]);
                cp.normal = FromB2(n);
                cp.separation = e.separations[i];
                cp.collider = other;
                cp.otherCollider = me;
                cp.rigidbody = col.rigidbody;
                cp.otherRigidbody = col.otherRigidbody;
                cp.relativeVelocity = col.relativeVelocity;
            }
            switch (e.kind) {
                case Kind::Enter: c->OnCollisionEnter2D(col); break;
                case Kind::Stay: c->OnCollisionStay2D(col); break;
                case Kind::Exit: c->OnCollisionExit2D(col); break;
            }
            return true;
        };
        ForEachComponent(own, call);
        if (bodyObject.get() && selfH.get() && otherH.get()) ForEachComponent(bodyObject, call);
    };
    side(e.a, e.b, true);
    side(e.b, e.a, false);
}

void ContactTracker::DeliverEvents() {
    // A nested call returns at once; the outer loop picks up the events it would have sent.
    if (delivering_) return;
    delivering_ = true;
    size_t done = 0;
    for (int round = 0; round < kMaxDeliveryRounds && done < events_.size(); ++round) {
        // Each round covers the events present at its start. With 3 queued and one added by a
        // call-back, the first round sends 0 to 2 and the second sends 3.
        size_t end = events_.size();
        for (; done < end; ++done) {
            Event e = events_[done];  // call-backs may add events and move the buffer
            Deliver(e);
        }
    }
    // Drops what was delivered; events beyond the round limit stay at the front for the next
    // delivery.
    events_.erase(events_.begin(), events_.begin() + static_cast<long>(done));
    delivering_ = false;
}

void ContactTracker::Flush() { DeliverEvents(); }

// Must run after the step, which is what gives provisional pairs the chance to gain a real
// contact.
void ContactTracker::AfterStep() {
    for (size_t i = 0; i < pairs_.size();) {
        Pair& p = pairs_[i];
        if (p.provisional) {
            if (p.count == 0) {
                Event e{Kind::Exit, p.trigger, p.a, p.b};
                if (Collider2D* a = p.a.get()) e.velocityA = ToB2(VelocityOf(a));
                if (Collider2D* b = p.b.get()) e.velocityB = ToB2(VelocityOf(b));
                events_.push_back(std::move(e));
                Remove(p.key);
                // The index stays put because Remove may have moved the last pair into this slot.
                continue;
            }
            p.provisional = false;
        }
        ++i;
    }
    // Goes before the Stay pass so that queued Enters and Exits arrive first, and pairs changed by
    // those call-backs are seen below.
    DeliverEvents();

    stays_.clear();
    for (Pair& p : pairs_) {
        // A pair flagged fresh is passed over once and loses the flag, so its Stays start a step
        // later.
        if (p.fresh) {
            p.fresh = false;
            continue;
        }
        if (p.count <= 0) continue;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b || !a->state_->body || !b->state_->body) continue;
        // Resting bodies that fell asleep stop reporting until something wakes them.
        if (!a->state_->body->body->IsAwake() && !b->state_->body->body->IsAwake()) continue;
        // Stays are gathered in a separate list because call-backs may add or remove pairs while
        // they are being sent.
        stays_.push_back(Event{Kind::Stay, p.trigger, p.a, p.b});
    }
    for (size_t i = 0; i < stays_.size(); ++i) {
        Event& e = stays_[i];
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        if (!e.trigger) {
            if (b2Contact* c = FindTouchingContact(a, b)) {
                // The contact found may list the fixtures in the opposite order to the pair, which
                // would turn the normal round.
                bool swapped = WorldCore::ColliderOf(c->GetFixtureA()) != a;
                FillFromContact(e, c, swapped);
            }
            e.velocityA = ToB2(VelocityOf(a));
            e.velocityB = ToB2(VelocityOf(b));
        }
        // Sent directly, not through the queue; events raised by these call-backs wait for the
        // next delivery.
        Deliver(e);
    }
}

// Forgets all pairs and pending events without sending any Exit.
void ContactTracker::Clear() {
    pairs_.clear();
    index_.clear();
    events_.clear();
    stays_.clear();
    holding_ = 0;
}

}  // namespace vz::detail
