/*
 * Keeps a Box2D world in step with the scene's transforms. Before a step, queued shapes are built,
 * bodies whose transform version changed are teleported, and dirty joints are rebuilt; afterwards
 * the simulated poses are written back and contacts and 3D triggers are processed. The version
 * recorded for each body tells outside moves from the world's own writes. Bodies with a rigidbody
 * and proxies without one live in separate lists that own their BodyState. Colliders, joints and
 * boxes are only referenced, so they must be removed before they die.
 */
#include "engine/physics/detail/WorldCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace vz::detail {

namespace {

// A root has depth 0, its child 1. WriteBack relies on this to handle parents before children.
int DepthOf(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

template <typename T>
void EraseValue(std::vector<T*>& list, T* value) {
    // Keeps the order of the rest; a value that is not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

Frame2D FrameOf(const Transform& t) {
    Frame2D f;
    Vector3 p = t.position();
    f.position.Set(p.x, p.y);
    // The angle is the direction of the turned x axis seen in the xy plane, in radians from -pi to
    // pi. A turn of 270 degrees about z therefore comes out as -pi/2.
    Vector3 x = t.rotation() * Vector3::right();
    f.angle = std::atan2(x.y, x.x);
    return f;
}

WorldCore::WorldCore() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetAllowSleeping(true);
    world_->SetWarmStarting(true);
    world_->SetContinuousPhysics(true);
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    b2BodyDef ground;
    // A default definition gives a static body at the origin.
    ground_ = world_->CreateBody(&ground);
    // All bits set: at first each layer collides with all 32.
    layerMasks_.fill(0xFFFFFFFFu);
}

WorldCore::~WorldCore() {
    // The listeners point into this object, so they are unhooked before its members are destroyed.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_->SetContactFilter(nullptr);
}

BodyState* WorldCore::CreateBody(b2BodyDef def, Transform* transform, Rigidbody2D* rigidbody, Collider2D* proxyOwner) {
    auto owned = std::make_unique<BodyState>();
    BodyState* bs = owned.get();
    // Box2D gets a pointer to the state itself. It stays valid while the list grows, because the
    // list holds unique_ptrs.
    def.userData.pointer = reinterpret_cast<uintptr_t>(bs);
    bs->body = world_->CreateBody(&def);
    bs->transform = transform;
    bs->rigidbody = rigidbody;
    bs->proxyOwner = proxyOwner;
    // The transform counts as already synced, so def must carry its present pose; otherwise the
    // body stays at def's pose until the transform changes again.
    bs->syncedVersion = transform->version();
    bs->writtenPosition = bs->body->GetPosition();
    bs->writtenAngle = bs->body->GetAngle();
    bs->depth = DepthOf(transform);
    bs->bornAtStep = stepCount_;
    auto& list = rigidbody ? bodies_ : proxies_;
    bs->index = static_cast<int>(list.size());
    list.push_back(std::move(owned));
    if (rigidbody) orderDirty_ = true;
    return bs;
}

void WorldCore::DestroyBody(BodyState* bs) {
    if (!bs) return;
    // Colliders still on it lose their fixtures with it; their owners were meant to detach first.
    for (Collider2D* c : bs->colliders) {
        // A queued build or a list entry left behind would later reach for the body that is about
        // to go.
        CancelShapes(c);
        if (c->state_->offset) RemoveOffsetCollider(c);
        RemoveAttachedCollider(c);
        c->state_->fixtures.clear();
        c->state_->body = nullptr;
        c->state_->offset = false;
    }
    bs->colliders.clear();
    // moving_ holds raw pointers that ApplyMoves and FinishMoves follow, so the state must leave
    // it before it is freed.
    if (bs->queuedMove) EraseValue(moving_, bs);
    // Box2D also destroys the body's joints here and reports them through SayGoodbye. The state is
    // freed only by the erase below.
    world_->DestroyBody(bs->body);
    auto& list = bs->rigidbody ? bodies_ : proxies_;
    size_t i = static_cast<size_t>(bs->index);
    // Order is kept: it is the order in which poses are written back.
    list.erase(list.begin() + static_cast<long>(i));
    // Entries behind the gap moved down by one, so their stored indices follow.
    for (; i < list.size(); ++i) list[i]->index = static_cast<int>(i);
}

void WorldCore::AddAttachedCollider(Collider2D* c) {
    c->state_->attachedIndex = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
}

void WorldCore::RemoveAttachedCollider(Collider2D* c) {
    int i = c->state_->attachedIndex;
    // An index that does not lead back to this collider means it is not listed, so a second
    // removal does nothing.
    if (i < 0 || static_cast<size_t>(i) >= colliders_.size() || colliders_[static_cast<size_t>(i)] != c) return;
    // The last entry fills the gap, which avoids shifting: removing A from [A, B, C] leaves [C,
    // B], with C's index now 0.
    colliders_[static_cast<size_t>(i)] = colliders_.back();
    colliders_[static_cast<size_t>(i)]->state_->attachedIndex = i;
    colliders_.pop_back();
    // Must come after the move: if c was itself the last entry, the line that renumbers the moved
    // one has just set c's own index.
    c->state_->attachedIndex = -1;
}

void WorldCore::AddOffsetCollider(Collider2D* c) {
    c->state_->offsetIndex = static_cast<int>(offsetColliders_.size());
    offsetColliders_.push_back(c);
}

void WorldCore::RemoveOffsetCollider(Collider2D* c) {
    int i = c->state_->offsetIndex;
    if (i < 0 || static_cast<size_t>(i) >= offsetColliders_.size() || offsetColliders_[static_cast<size_t>(i)] != c) return;
    // Filled from the end as in RemoveAttachedCollider, so the order of this list means nothing.
    offsetColliders_[static_cast<size_t>(i)] = offsetColliders_.back();
    offsetColliders_[static_cast<size_t>(i)]->state_->offsetIndex = i;
    offsetColliders_.pop_back();
    c->state_->offsetIndex = -1;
}

void WorldCore::AddJoint(Joint2D* j) {
    j->state_->index = static_cast<int>(joints_.size());
    joints_.push_back(j);
}

void WorldCore::RemoveJoint(Joint2D* j) {
    int i = j->state_->index;
    if (i >= 0 && static_cast<size_t>(i) < joints_.size() && joints_[static_cast<size_t>(i)] == j) {
        joints_[static_cast<size_t>(i)] = joints_.back();
        joints_[static_cast<size_t>(i)]->state_->index = i;
        joints_.pop_back();
    }
    j->state_->index = -1;
    // A removed joint must not stay queued, or BuildDirtyJoints would build it again.
    if (j->state_->dirty) {
        EraseValue(dirtyJoints_, j);
        j->state_->dirty = false;
    }
}

void WorldCore::MarkJointDirty(Joint2D* j) {
    // The flag keeps a joint in the queue once, however many settings change before the next sync.
    if (j->state_->dirty) return;
    j->state_->dirty = true;
    dirtyJoints_.push_back(j);
}

void WorldCore::AddBox(Collider* c) {
    // Boxes carry no index, so a duplicate is found by searching the list.
    if (std::find(boxes_.begin(), boxes_.end(), c) == boxes_.end()) boxes_.push_back(c);
}

void WorldCore::RemoveBox(Collider* c) { EraseValue(boxes_, c); }

void WorldCore::QueueMove(BodyState* bs) {
    // Only the body is queued. ApplyMoves reads the target later, so the last one set before the
    // step counts.
    if (bs->queuedMove) return;
    bs->queuedMove = true;
    moving_.push_back(bs);
}

void WorldCore::QueueShapes(Collider2D* c) {
    if (c->state_->pending) return;
    c->state_->pending = true;
    pendingShapes_.push_back(c);
}

void WorldCore::CancelShapes(Collider2D* c) {
    if (!c->state_->pending) return;
    c->state_->pending = false;
    // Reaches only the queue itself. An entry already taken into FlushShapes' local list is
    // skipped there by its cleared flag.
    EraseValue(pendingShapes_, c);
}

void WorldCore::FlushShapes() {
    // Box2D does not allow fixtures or bodies to change during its step, so the queue waits.
    if (world_->IsLocked()) return;
    // Building one collider may queue others, so the queue is swapped out and the loop runs until
    // nothing new arrives.
    while (!pendingShapes_.empty()) {
        std::vector<Collider2D*> list;
        list.swap(pendingShapes_);
        for (Collider2D* c : list) {
            if (!c->state_->pending) continue;
            c->state_->pending = false;
            c->BuildPending();
        }
    }
}

void WorldCore::SyncTransforms() {
    if (world_->IsLocked()) return;
    // Shapes come first and joints last: a joint that derives its axis or length from the anchors
    // needs the bodies at their new poses.
    FlushShapes();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyState* bs = bodies_[i].get();
        uint64_t v = bs->transform->version();
        if (v != bs->syncedVersion) Teleport(bs, v);
    }
    for (size_t i = 0; i < proxies_.size(); ++i) {
        BodyState* bs = proxies_[i].get();
        uint64_t v = bs->transform->version();
        if (v != bs->syncedVersion) Teleport(bs, v);
    }
    for (size_t i = 0; i < offsetColliders_.size(); ++i) {
        Collider2D* c = offsetColliders_[i];
        uint64_t v = c->transform()->version();
        if (v == c->state_->seenVersion) continue;
        // Recorded before the check, so an unchanged transform is not checked again at the next
        // sync.
        c->state_->seenVersion = v;
        c->CheckShapeMap();
    }
    BuildDirtyJoints();
}

void WorldCore::SyncBody(BodyState* bs) {
    if (!bs || world_->IsLocked()) return;
    uint64_t v = bs->transform->version();
    if (v != bs->syncedVersion) Teleport(bs, v);
}

void WorldCore::Teleport(BodyState* bs, uint64_t version) {
    // Stored even if the pose is refused below, so a bad pose is logged once per change and not at
    // every step.
    bs->syncedVersion = version;
    Frame2D f = FrameOf(*bs->transform);
    if (!IsFinite(f.position) || !std::isfinite(f.angle)) {
        Log::Error("'{}' was moved to a non-finite pose; its body stays where it was", bs->transform->gameObject()->name());
        return;
    }
    b2Body* b = bs->body;
    // A new version need not mean a new 2D pose; a change in z alone, for instance, leaves the
    // body and its contacts undisturbed.
    if (!(f.position == b->GetPosition()) || f.angle != b->GetAngle()) {
        b->SetTransform(f.position, f.angle);
        // Contacts of a sleeping pair are not updated: whatever touched it must look again, or it
        // would hang in the air (and a sleeper moved away would never leave what it rested on).
        if (b->GetContactList()) {
            if (b->GetType() != b2_staticBody) b->SetAwake(true);
            for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        }
    }
    // Read back from the body, so WriteBack does not mistake the teleport for simulated motion.
    bs->writtenPosition = b->GetPosition();
    bs->writtenAngle = b->GetAngle();
    // The object may have a new parent, and a changed depth means bodies_ must be sorted again
    // before the next write-back.
    int depth = DepthOf(bs->transform);
    if (depth != bs->depth) {
        bs->depth = depth;
        if (bs->rigidbody) orderDirty_ = true;
    }
    // Same-object shapes depend on the scale only; offset colliders are checked on their own.
    for (size_t i = 0; i < bs->colliders.size(); ++i) {
        Collider2D* c = bs->colliders[i];
        if (!c->state_->offset) c->CheckShapeMap();
    }
}

void WorldCore::BuildDirtyJoints() {
    if (dirtyJoints_.empty()) return;
    std::vector<Joint2D*> list;
    // Unlike FlushShapes this makes one pass: joints marked while others are built wait for the
    // next sync.
    list.swap(dirtyJoints_);
    for (Joint2D* j : list) {
        if (!j->state_->dirty) continue;
        // Cleared before Build, so that a joint marked again during its own build is queued anew.
        j->state_->dirty = false;
        j->Build();
    }
}

void WorldCore::ApplyMoves(float dt) {
    float inv = 1.0f / dt;
    for (BodyState* bs : moving_) {
        b2Body* b = bs->body;
        bs->savedVelocity = b->GetLinearVelocity();
        bs->savedAngularVelocity = b->GetAngularVelocity();
        // The velocity that covers the distance in one step: from x = 1 to 1.5 with dt = 0.02 it
        // is 25 units per second. Position and rotation are driven independently.
        if (bs->movePosition) b->SetLinearVelocity(inv * (bs->moveTarget - b->GetPosition()));
        if (bs->moveRotation) b->SetAngularVelocity(inv * (bs->moveAngle - b->GetAngle()));
        b->SetAwake(true);
    }
}

void WorldCore::FinishMoves() {
    for (BodyState* bs : moving_) {
        b2Body* b = bs->body;
        // The borrowed velocity is taken back, or the body would coast on after reaching its
        // target. A part that was not moved keeps what the step gave it.
        if (bs->movePosition) b->SetLinearVelocity(bs->savedVelocity);
        if (bs->moveRotation) b->SetAngularVelocity(bs->savedAngularVelocity);
        bs->queuedMove = bs->movePosition = bs->moveRotation = false;
    }
    moving_.clear();
}

void WorldCore::SortByDepth() {
    // Stable, so bodies of equal depth keep their order; the indices are then renumbered because
    // DestroyBody erases by them.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const std::unique_ptr<BodyState>& a, const std::unique_ptr<BodyState>& b) { return a->depth < b->depth; });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->index = static_cast<int>(i);
    orderDirty_ = false;
}

void WorldCore::WriteBack() {
    if (orderDirty_) SortByDepth();
    written_.clear();
    // Bodies usually share a parent (the bridge's group): its inverse is worked out once, and again
    // only if the parent itself moved (a parent body written earlier in this pass).
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;
    Matrix4x4 toParent;
    float parentDegrees = 0.0f;
    bool parentTurnsInPlane = false;
    const bool trackOffsets = !offsetColliders_.empty();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyState* bs = bodies_[i].get();
        b2Body* b = bs->body;
        if (!b->IsAwake() || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        const b2Vec2& p = b->GetPosition();
        float angle = b->GetAngle();
        // An unchanged pose is not written, which spares the transform a new version.
        if (p == bs->writtenPosition && angle == bs->writtenAngle) continue;
        // The transform keeps its last finite pose.
        if (!IsFinite(p) || !std::isfinite(angle)) continue;
        bs->writtenPosition = p;
        bs->writtenAngle = angle;
        Transform* t = bs->transform;
        const Transform* up = t->parent();
        float degrees = ToDegrees(angle);
        if (!up) {
            t->SetLocalPositionAndZRotation({p.x, p.y, t->localPosition().z}, degrees);
        } else {
            if (up != parent || up->version() != parentVersion) {
                parent = up;
                parentVersion = up->version();
                toParent = up->worldToLocalMatrix();
                Quaternion r = up->rotation();
                // A quaternion with no x or y part turns about z only, and its angle is 2 *
                // atan2(z, w): z = w = 0.707 gives 90 degrees.
                parentTurnsInPlane = std::fabs(r.x) < 1e-6f && std::fabs(r.y) < 1e-6f;
                parentDegrees = ToDegrees(2.0f * std::atan2(r.z, r.w));
            }
            if (parentTurnsInPlane) {
                // Under a parent that only turns about z, depth never mixes with x and y: it stays.
                Vector3 local = toParent.MultiplyPoint3x4({p.x, p.y, 0.0f});
                // In the plane, local rotation is a plain difference: 120 degrees in the world
                // under a parent at 90 is 30.
                t->SetLocalPositionAndZRotation({local.x, local.y, t->localPosition().z}, degrees - parentDegrees);
            } else {
                // A quaternion holds half the angle. A tilted parent needs the full world pose,
                // where the object's world z is kept.
                float half = 0.5f * angle;
                t->SetPositionAndRotation({p.x, p.y, t->position().z}, Quaternion{0.0f, 0.0f, std::sin(half), std::cos(half)});
            }
        }
        // Parents come first, so no later write in this pass moves this transform again.
        bs->syncedVersion = t->version();
        if (trackOffsets) {
            bs->written = true;
            written_.push_back(bs);
        }
    }
    if (written_.empty()) return;
    // Offset colliders ride along with their body's transform; their versions moved with it.
    for (Collider2D* c : offsetColliders_)
        if (c->state_->body->written) c->state_->seenVersion = c->transform()->version();
    for (BodyState* bs : written_) bs->written = false;
}

void WorldCore::Step(float dt) {
    // The negated test refuses NaN along with zero and negative steps, which ApplyMoves could not
    // divide by.
    if (world_->IsLocked() || !(dt > 0.0f)) return;
    SyncTransforms();
    bool moves = !moving_.empty();
    if (moves) ApplyMoves(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Before the write-back and contact handling, so neither meets the velocities borrowed for a
    // move.
    if (moves) FinishMoves();
    ++stepCount_;
    // Transforms are updated before contacts and triggers are handled, so the 3D bounds are taken
    // from the new poses.
    WriteBack();
    contacts_.AfterStep();
    if (!boxes_.empty()) triggers3D_.Step(boxes_);
}

// Cuts the links from components to this world, then empties the lists. Owners are reset first
// because bodies_.clear() frees the states that rigidbodies and colliders point to.
void WorldCore::Forget() {
    for (auto& bs : bodies_)
        if (bs->rigidbody) bs->rigidbody->state_ = nullptr;
    for (Collider2D* c : colliders_) *c->state_ = {};
    // A queued collider may not be attached to a body yet, so the loop over colliders_ can miss
    // it.
    for (Collider2D* c : pendingShapes_) c->state_->pending = false;
    for (Joint2D* j : joints_) *j->state_ = {};
    for (Joint2D* j : dirtyJoints_) j->state_->dirty = false;
    for (Collider* c : boxes_) c->registered_ = false;
    colliders_.clear();
    offsetColliders_.clear();
    pendingShapes_.clear();
    joints_.clear();
    dirtyJoints_.clear();
    boxes_.clear();
    moving_.clear();
    contacts_.Clear();
    triggers3D_.Clear();
    bodies_.clear();
    proxies_.clear();
}

int WorldCore::LayerOf(const Collider2D* c) {
    int layer = c->gameObject() ? c->gameObject()->layer() : 0;
    // An object with a layer outside 0 to 31 is treated as layer 0, while the mask queries below
    // answer "no collision" for such numbers.
    return (layer >= 0 && layer < 32) ? layer : 0;
}

uint32_t WorldCore::layerMask(int layer) const {
    return (layer >= 0 && layer < 32) ? layerMasks_[static_cast<size_t>(layer)] : 0u;
}

bool WorldCore::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerMasks_[static_cast<size_t>(a)] >> b) & 1u;
}

void WorldCore::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("Layer collision ({}, {}) refused: layers are 0 to 31", a, b);
        return;
    }
    // Both directions are written to keep the table symmetric: refusing (2, 5) clears bit 5 in
    // mask 2 and bit 2 in mask 5.
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        uint32_t& m = layerMasks_[static_cast<size_t>(x)];
        m = collide ? (m | bit) : (m & ~bit);
    };
    uint32_t before = layerMasks_[static_cast<size_t>(a)];
    set(a, b);
    set(b, a);
    // Because the table is symmetric, comparing one side is enough to skip the walk over all
    // fixtures when nothing changed.
    if (layerMasks_[static_cast<size_t>(a)] != before) Refilter();
}

void WorldCore::SetLayerMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= 32) {
        Log::Error("Layer collision mask for layer {} refused: layers are 0 to 31", layer);
        return;
    }
    // Writes the layer's own mask and its bit in the other masks. Mask 1 for layer 3 leaves it
    // colliding with layer 0 only, and clears bit 3 in masks 1 to 31.
    for (int other = 0; other < 32; ++other) {
        bool collide = (mask >> other) & 1u;
        uint32_t bit = 1u << other, back = 1u << layer;
        auto& mine = layerMasks_[static_cast<size_t>(layer)];
        auto& theirs = layerMasks_[static_cast<size_t>(other)];
        mine = collide ? (mine | bit) : (mine & ~bit);
        theirs = collide ? (theirs | back) : (theirs & ~back);
    }
    Refilter();
}

void WorldCore::Refilter() {
    if (world_->IsLocked()) return;
    // Existing contacts are filtered again at the next step; those now ignored end there.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Box2D asks this before it creates a contact and when it filters one again. Fixtures without a
// collider collide regardless of layers.
bool WorldCore::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return LayersCollide(LayerOf(ca), LayerOf(cb));
}

// Repeats the body-level tests that Box2D makes before it asks the filter: two different enabled
// bodies, at least one dynamic, and no joint between them that forbids contact.
bool WorldCore::FixturesMayTouch(b2Fixture* a, b2Fixture* b) const {
    const b2Body* ba = a->GetBody();
    const b2Body* bb = b->GetBody();
    if (ba == bb || !ba->IsEnabled() || !bb->IsEnabled()) return false;
    if (ba->GetType() != b2_dynamicBody && bb->GetType() != b2_dynamicBody) return false;
    // Box2D lists a joint on both of its bodies, so walking one list finds any joint between the
    // two.
    for (const b2JointEdge* e = bb->GetJointList(); e; e = e->next)
        if (e->other == ba && !e->joint->GetCollideConnected()) return false;
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    return !ca || !cb || LayersCollide(LayerOf(ca), LayerOf(cb));
}

// Runs when Box2D destroys a joint along with one of its bodies. The cleared pointer makes the
// joint component act as if not built, instead of using freed memory.
void WorldCore::SayGoodbye(b2Joint* joint) {
    auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
    if (j) j->state_->joint = nullptr;
}

void WorldCore::SayGoodbye(b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!c) return;
    auto& list = c->state_->fixtures;
    // In DestroyBody the attached colliders' lists are already empty by now, so nothing is found
    // there.
    list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
}

}  // namespace vz::detail
