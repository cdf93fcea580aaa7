/*
 * Keeps a joint component's settings apart from the Box2D joint and builds the latter from them.
 * Setters store a value and call Invalidate, which registers the component with the world core and
 * marks it dirty. Build destroys the old joint, resolves both anchors into body space and lets the
 * subclass's Create make the new one. Unbuild takes the component out again on disable and
 * destruction. The Box2D world must not be changed while the core is locked, hence the locked()
 * checks in both.
 */
#include "engine/physics/Joint2D.h"

#include <cmath>

#include <typeinfo>

#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/WorldCore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz {

namespace {

Vector2 Scaled(Vector2 v, const Transform* t) {
    Vector3 s = t->lossyScale();
    return {v.x * s.x, v.y * s.y};
}

// Inverse of Scaled: 6 under scale 2 becomes 3. An axis with scale 0 keeps its value, since
// dividing would give infinity or NaN.
Vector2 Unscaled(Vector2 v, const Transform* t) {
    Vector3 s = t->lossyScale();
    return {s.x != 0.0f ? v.x / s.x : v.x, s.y != 0.0f ? v.y / s.y : v.y};
}

}  // namespace

Joint2D::Joint2D(bool autoConnectedAnchor)
    : state_(std::make_unique<detail::JointState>()), autoConnectedAnchor_(autoConnectedAnchor) {}

Joint2D::~Joint2D() { Unbuild(); }

void Joint2D::Awake() {
    if (!GetComponent<Rigidbody2D>()) gameObject()->AddComponent<Rigidbody2D>();
}

void Joint2D::OnEnable() { Invalidate(); }
void Joint2D::OnDisable() { Unbuild(); }
void Joint2D::OnDestroy() { Unbuild(); }

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject() ? GetComponent<Rigidbody2D>() : nullptr; }
Rigidbody2D* Joint2D::connectedBody() const { return connected_.get(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    // The handle reads null both when no body was given and when the given one is gone. This flag
    // tells the cases apart, so that Build ties only the first to the world.
    connectedSet_ = body != nullptr;
    Invalidate();
}

void Joint2D::SetAnchor(Vector2 value) {
    if (!value.isFinite()) {
        Log::Error("{} on '{}': non-finite anchor refused", ShortTypeName(typeid(*this)), name());
        return;
    }
    anchor_ = value;
    Invalidate();
}

void Joint2D::SetConnectedAnchor(Vector2 value) {
    if (!value.isFinite()) {
        Log::Error("{} on '{}': non-finite connected anchor refused", ShortTypeName(typeid(*this)), name());
        return;
    }
    connectedAnchor_ = value;
    // Left on, the automatic choice would overwrite the given anchor at the next Build.
    autoConnectedAnchor_ = false;
    Invalidate();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConnectedAnchor_ = value;
    Invalidate();
}

void Joint2D::SetEnableCollision(bool value) {
    // A rebuild loses the joint's accumulated impulses, so an unchanged value must not cause one.
    if (value == enableCollision_) return;
    enableCollision_ = value;
    Invalidate();
}

Vector2 Joint2D::reactionForce() const { return GetReactionForce(Time::fixedDeltaTime()); }
float Joint2D::reactionTorque() const { return GetReactionTorque(Time::fixedDeltaTime()); }

Vector2 Joint2D::GetReactionForce(float timeStep) const {
    // Written as a negated comparison so that a NaN step is refused too.
    if (!state_->joint || !(timeStep > 0.0f)) return {};
    // A joint whose two bodies cannot move carries nothing; the solver may leave it NaN.
    if (state_->joint->GetBodyA()->GetType() != b2_dynamicBody && state_->joint->GetBodyB()->GetType() != b2_dynamicBody)
        return {};
    b2Vec2 f = state_->joint->GetReactionForce(1.0f / timeStep);
    if (!std::isfinite(f.x) || !std::isfinite(f.y)) return {};
    // Box2D reports the force on body B. Flipping it when the own body is A makes the sign
    // independent of the body order a subclass chose; GetReactionTorque does the same.
    return state_->ownIsA ? Vector2{-f.x, -f.y} : detail::FromB2(f);
}

float Joint2D::GetReactionTorque(float timeStep) const {
    if (!state_->joint || !(timeStep > 0.0f)) return 0.0f;
    float t = state_->joint->GetReactionTorque(1.0f / timeStep);
    return state_->ownIsA ? -t : t;
}

bool Joint2D::isActive() const { return state_->joint != nullptr; }

Vector2 Joint2D::ScaledAnchor() const { return Scaled(anchor_, transform()); }

void Joint2D::Invalidate() {
    // Values set while disabled are only stored; OnEnable comes back here and gets them built.
    if (!isActiveAndEnabled()) return;
    auto& core = PhysicsWorld::Instance().core();
    // A negative index means the core does not hold this joint yet.
    if (state_->index < 0) core.AddJoint(this);
    core.MarkJointDirty(this);
}

void Joint2D::Unbuild() {
    auto* w = PhysicsWorld::Current();
    // Without a current world there is nothing to destroy the joint in, so the state is just
    // reset.
    if (!w) {
        *state_ = {};
        return;
    }
    auto& core = w->core();
    if (state_->joint && !core.locked()) {
        core.world().DestroyJoint(state_->joint);
        state_->joint = nullptr;
    }
    if (state_->index >= 0) core.RemoveJoint(this);
}

void Joint2D::Build() {
    if (!isActiveAndEnabled()) return;
    auto& core = PhysicsWorld::Instance().core();
    if (core.locked()) return;
    // The old joint goes first, so each early return below leaves the component inactive and not
    // tied by outdated settings.
    if (state_->joint) {
        core.world().DestroyJoint(state_->joint);
        state_->joint = nullptr;
    }
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    detail::BodyState* a = own ? own->EnsureBody() : nullptr;
    if (!a) return;  // built again when a body appears
    Rigidbody2D* other = connected_.get();
    if (connectedSet_ && !other) return;  // the connected body is gone for good
    b2Body* b = core.ground();
    if (other) {
        detail::BodyState* bs = other->EnsureBody();
        if (!bs) return;
        b = bs->body;
    }
    std::string kindName = ShortTypeName(typeid(*this));
    // Box2D requires two different bodies and asserts on a joint from a body to itself.
    if (b == a->body) {
        Log::Error("{} on '{}' is connected to its own body; the joint was not built", kindName, name());
        return;
    }
    b2Vec2 ownAnchor = detail::ToB2(ScaledAnchor());
    b2Vec2 connectedLocal;
    if (autoConnectedAnchor_) {
        // With unrotated bodies, an own body at (2, 0) and anchor (1, 0) give the world point (3,
        // 0). For a connected body at (5, 0) that is (-2, 0) locally, stored as (-1, 0) if its
        // scale is 2.
        b2Vec2 world = a->body->GetWorldPoint(ownAnchor);
        connectedLocal = b->GetLocalPoint(world);
        connectedAnchor_ = other ? Unscaled(detail::FromB2(connectedLocal), other->transform()) : detail::FromB2(world);
    } else {
        connectedLocal = detail::ToB2(other ? Scaled(connectedAnchor_, other->transform()) : connectedAnchor_);
    }
    // Finite settings can still overflow once multiplied by the scale.
    if (!detail::IsFinite(ownAnchor) || !detail::IsFinite(connectedLocal)) {
        Log::Error("{} on '{}' has a non-finite anchor; the joint was not built", kindName, name());
        return;
    }
    detail::JointContext ctx;
    ctx.world = &core.world();
    ctx.own = a->body;
    ctx.connected = b;
    ctx.ownAnchor = ownAnchor;
    ctx.connectedAnchor = connectedLocal;
    ctx.collideConnected = enableCollision_;
    if (!Create(ctx) || !ctx.result) return;
    ctx.result->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    state_->joint = ctx.result;
    state_->ownIsA = ctx.ownIsA;
}

}  // namespace vz
