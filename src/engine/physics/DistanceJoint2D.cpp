/*
 * Builds a Box2D distance joint between two anchors and keeps its length limits in line with the
 * properties. Create sets the limits when the joint is built; later changes go through
 * ApplyLengths, which edits the live joint or, when there is none, calls Invalidate.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/Log.h"
#include "engine/physics/detail/PhysicsState.h"

namespace vz {

void DistanceJoint2D::SetDistance(float value) {
    // The negated comparison also catches NaN, which fails every comparison.
    if (!(value >= b2_linearSlop) || !std::isfinite(value)) {
        Log::Error("DistanceJoint2D on '{}': distance {} refused; it must be at least {}", name(), value, b2_linearSlop);
        return;
    }
    distance_ = value;
    autoDistance_ = false;
    ApplyLengths();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool value) {
    autoDistance_ = value;
    Invalidate();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
    if (value == maxOnly_) return;
    maxOnly_ = value;
    ApplyLengths();
}

void DistanceJoint2D::ApplyLengths() {
    auto* j = static_cast<b2DistanceJoint*>(state().joint);
    if (!j) {
        Invalidate();
        return;
    }
    // Lowest first so that no call clamps against a stale bound.
    j->SetMinLength(b2_linearSlop);
    // Going from a rigid 5 to 2, a maximum set while the minimum was still 5 would stay at 5.
    j->SetMaxLength(distance_);
    j->SetMinLength(maxOnly_ ? b2_linearSlop : distance_);
    j->SetLength(distance_);
    // Sleeping bodies would not react to the new length.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

bool DistanceJoint2D::Create(detail::JointContext& ctx) {
    b2Vec2 wa = ctx.own->GetWorldPoint(ctx.ownAnchor);
    b2Vec2 wb = ctx.connected->GetWorldPoint(ctx.connectedAnchor);
    float d = autoDistance_ ? b2Distance(wa, wb) : distance_;
    if (!(d >= b2_linearSlop) || !std::isfinite(d)) {
        Log::Error("DistanceJoint2D on '{}': zero-length joint (distance {}) was not built", name(), d);
        return false;
    }
    // Stores the measured length so that distance() and a later ApplyLengths use it.
    if (autoDistance_) distance_ = d;
    b2DistanceJointDef def;
    def.bodyA = ctx.own;
    def.bodyB = ctx.connected;
    def.localAnchorA = ctx.ownAnchor;
    def.localAnchorB = ctx.connectedAnchor;
    def.length = d;
    def.maxLength = d;
    def.minLength = maxOnly_ ? b2_linearSlop : d;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    def.collideConnected = ctx.collideConnected;
    ctx.result = ctx.world->CreateJoint(&def);
    return true;
}

}  // namespace vz
