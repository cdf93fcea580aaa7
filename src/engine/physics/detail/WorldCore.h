#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/physics/detail/TriggerTracker3D.h"

namespace vz {

class Collider;
class Collider2D;
class Joint2D;
class Rigidbody2D;
class Transform;

namespace detail {

// The one Box2D world with the engine's bookkeeping around it: the bodies that follow transforms,
// the colliders and joints that hang on them, the layer matrix and the contact tracker.
class WorldCore final : public b2ContactFilter, public b2DestructionListener {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    WorldCore();
    ~WorldCore() override;
    WorldCore(const WorldCore&) = delete;
    WorldCore& operator=(const WorldCore&) = delete;

    b2World& world() { return *world_; }
    const b2World& world() const { return *world_; }
    b2Body* ground() const { return ground_; }
    ContactTracker& contacts() { return contacts_; }
    const ContactTracker& contacts() const { return contacts_; }

    // A body for a Rigidbody2D (rigidbody set) or a static proxy for a collider (proxyOwner set).
    BodyState* CreateBody(b2BodyDef def, Transform* transform, Rigidbody2D* rigidbody, Collider2D* proxyOwner);
    // Destroys the body with its fixtures and joints (their owners are told through the listener).
    void DestroyBody(BodyState* body);

    void AddAttachedCollider(Collider2D* c);
    void RemoveAttachedCollider(Collider2D* c);
    void AddOffsetCollider(Collider2D* c);
    void RemoveOffsetCollider(Collider2D* c);
    void AddJoint(Joint2D* j);
    void RemoveJoint(Joint2D* j);
    void MarkJointDirty(Joint2D* j);
    void AddBox(Collider* c);
    void RemoveBox(Collider* c);
    // The enabled 3D volumes, in the order they were enabled.
    const std::vector<Collider*>& boxes() const { return boxes_; }
    void QueueMove(BodyState* body);
    // Colliders build their shapes lazily, so that the sizes set right after AddComponent are built
    // once; anything that needs the shapes flushes first (steps, queries, bounds, masses).
    void QueueShapes(Collider2D* c);
    void CancelShapes(Collider2D* c);
    void FlushShapes();

    // Teleports the bodies whose transforms code has moved, rebuilds shapes whose scale or offset
    // changed and builds pending joints.
    void SyncTransforms();
    // The same for one body only.
    void SyncBody(BodyState* body);
    // One fixed step: sync, simulate, write poses back, deliver contacts, check 3D triggers.
    void Step(float dt);
    // Delivers contact events buffered since the last step.
    void Flush() { contacts_.Flush(); }
    // Detaches every component from this world before it goes away.
    void Forget();

    bool locked() const { return world_->IsLocked(); }
    uint64_t stepCount() const { return stepCount_; }

    // Layer matrix: bit b of layerMask(a) set when layer a collides with layer b.
    uint32_t layerMask(int layer) const;
    void SetLayerCollision(int a, int b, bool collide);
    void SetLayerMask(int layer, uint32_t mask);
    bool LayersCollide(int a, int b) const;
    static int LayerOf(const Collider2D* c);

    // Would Box2D (with our filter) make a contact between these fixtures?
    bool FixturesMayTouch(b2Fixture* a, b2Fixture* b) const;
    static Collider2D* ColliderOf(const b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }

    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    bool autoSyncTransforms = true;

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    void Teleport(BodyState* body, uint64_t version);
    void ApplyMoves(float dt);
    void FinishMoves();
    void WriteBack();
    void SortByDepth();
    void Refilter();
    void BuildDirtyJoints();

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    ContactTracker contacts_;
    TriggerTracker3D triggers3D_;
    std::vector<std::unique_ptr<BodyState>> bodies_;  // rigidbodies, sorted by hierarchy depth
    std::vector<std::unique_ptr<BodyState>> proxies_;
    std::vector<BodyState*> written_;
    std::vector<BodyState*> moving_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> offsetColliders_;
    std::vector<Collider2D*> pendingShapes_;
    std::vector<Joint2D*> joints_;
    std::vector<Joint2D*> dirtyJoints_;
    std::vector<Collider*> boxes_;
    std::array<uint32_t, 32> layerMasks_;
    bool orderDirty_ = false;
    uint64_t stepCount_ = 0;
};

}  // namespace detail
}  // namespace vz
