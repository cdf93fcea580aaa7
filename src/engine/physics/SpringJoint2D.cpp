/*
 * Builds a Box2D distance joint, either as a spring or as a rigid rod. An accepted setting is
 * stored and followed by Invalidate, and Create reads them all when the joint is built. Refused
 * values change nothing.
 */
#include "engine/physics/SpringJoint2D.h"

#include "engine/Log.h"
#include "engine/physics/detail/PhysicsState.h"

namespace vz {

void SpringJoint2D::SetDistance(float value) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(value >= b2_linearSlop) || !std::isfinite(value)) {
        Log::Error("SpringJoint2D on '{}': distance {} refused; it must be at least {}", name(), value, b2_linearSlop);
        return;
    }
    distance_ = value;
    autoDistance_ = false;
    Invalidate();
}

void SpringJoint2D::SetAutoConfigureDistance(bool value) {
    autoDistance_ = value;
    Invalidate();
}

void SpringJoint2D::SetDampingRatio(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("SpringJoint2D on '{}': damping ratio {} refused", name(), value);
        return;
    }
    dampingRatio_ = value;
    Invalidate();
}

void SpringJoint2D::SetFrequency(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("SpringJoint2D on '{}': frequency {} refused", name(), value);
        return;
    }
    frequency_ = value;
    Invalidate();
}

bool SpringJoint2D::Create(detail::JointContext& ctx) {
    b2Vec2 wa = ctx.own->GetWorldPoint(ctx.ownAnchor);
    b2Vec2 wb = ctx.connected->GetWorldPoint(ctx.connectedAnchor);
    float d = autoDistance_ ? b2Distance(wa, wb) : distance_;
    if (!(d >= b2_linearSlop) || !std::isfinite(d)) {
        Log::Error("SpringJoint2D on '{}': zero-length joint (distance {}) was not built", name(), d);
        return false;
    }
    // The measured length is stored so that distance() reports the one in use; with auto on, a
    // later Create measures again.
    if (autoDistance_) distance_ = d;
    b2DistanceJointDef def;
    def.bodyA = ctx.own;
    def.bodyB = ctx.connected;
    def.localAnchorA = ctx.ownAnchor;
    def.localAnchorB = ctx.connectedAnchor;
    def.length = d;
    // A spring needs room between the minimum and maximum length, since Box2D treats equal ones as
    // a rigid rod. Stiffness is worked out from both bodies' masses, so the frequency holds for
    // the masses at build time.
    if (frequency_ > 0.0f) {
        def.minLength = b2_linearSlop;
        def.maxLength = b2_maxFloat;
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, ctx.own, ctx.connected);
    } else {
        def.minLength = d;
        def.maxLength = d;
    }
    def.collideConnected = ctx.collideConnected;
    ctx.result = ctx.world->CreateJoint(&def);
    return true;
}

}  // namespace vz
