/*
 * Keeps the component's settings in its own fields and mirrors them into a Box2D body reached
 * through state_, which EnsureBody creates on demand and ReleaseBody gives up. Settings made
 * before the body exists are applied when it is built, while velocities, forces and queued moves
 * create the body themselves. Creating or releasing the body also moves colliders between owners.
 * Type and rotation-lock changes rerun ApplyMass so that the chosen mass survives them.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldCore.h"
#include "engine/scene/GameObject.h"

namespace vz {

using detail::BodyState;
using detail::FromB2;
using detail::ToB2;

namespace {

// Inertia per kilogram for a body whose colliders give it none (a disc of about 0.1 m radius):
// small enough not to matter, large enough that hinges and welds stay stable.
constexpr float kBareInertiaPerMass = 0.005f;

b2BodyType ToBodyType(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool FiniteNonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }

}  // namespace

// Colliders are not attached elsewhere from here; OnDestroy does that. If it already released the
// body, state_ is null and this does nothing.
Rigidbody2D::~Rigidbody2D() { ReleaseBody(false); }

void Rigidbody2D::Awake() { EnsureBody(); }

void Rigidbody2D::OnEnable() {
    if (BodyState* bs = EnsureBody()) bs->body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    auto* w = PhysicsWorld::Current();
    if (state_ && w && !w->core().locked()) state_->body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() { ReleaseBody(true); }

BodyState* Rigidbody2D::EnsureBody() {
    if (state_) return state_;
    // While ReleaseBody hands the colliders over, releasing_ keeps a request for this body from
    // creating it again.
    if (isDestroyed() || releasing_ || !gameObject()) return nullptr;
    auto& core = PhysicsWorld::Instance().core();
    if (core.locked()) {
        Log::Error("Rigidbody2D on '{}' cannot join the physics world during a step", name());
        return nullptr;
    }
    detail::Frame2D f = detail::FrameOf(*transform());
    if (!detail::IsFinite(f.position) || !std::isfinite(f.angle)) {
        Log::Error("Rigidbody2D on '{}' has a non-finite position; its body starts at the origin", name());
        f = {};
    }
    // Drag, gravity scale, sleep mode and the like set before the body existed take effect here;
    // mass follows in ApplyMass.
    b2BodyDef def;
    def.type = ToBodyType(type_);
    def.position = f.position;
    def.angle = f.angle;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    // Enabled by OnEnable; a collider may ask for the body before the component's own hooks ran.
    def.enabled = isActiveAndEnabled();
    state_ = core.CreateBody(def, transform(), this, nullptr);
    ApplyMass();

    // Colliders below that hung on a proxy or a body further up now hang here.
    core.contacts().Hold();
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) {
        if (!c->attached() || c->attachedRigidbody() == this) continue;
        // A collider with another Rigidbody2D closer to it keeps that one; only those whose
        // closest one is this component move.
        if (c->GetComponentInParent<Rigidbody2D>() != this) continue;
        c->Detach();
        c->Attach();
    }
    core.contacts().Release();
    for (Joint2D* j : gameObject()->GetComponents<Joint2D>()) j->Invalidate();
    return state_;
}

void Rigidbody2D::ReleaseBody(bool reattachColliders) {
    if (!state_) return;
    auto* w = PhysicsWorld::Current();
    if (!w) {
        state_ = nullptr;
        return;
    }
    releasing_ = true;
    // Copied because the second loop needs the list after the body state is destroyed, and so that
    // detaching cannot disturb the first loop.
    std::vector<Collider2D*> colliders = state_->colliders;
    for (Collider2D* c : colliders) c->Detach();
    w->core().DestroyBody(state_);
    state_ = nullptr;
    // releasing_ is still true here, so attaching cannot bring this body back. Colliders that are
    // disabled, destroyed or on an object due for destruction stay detached.
    if (reattachColliders)
        for (Collider2D* c : colliders)
            if (!c->isDestroyed() && c->isActiveAndEnabled() && !c->gameObject()->isDestroyRequested()) c->Attach();
    releasing_ = false;
}

// Sums mass, centre and inertia over the fixtures, picks the target mass and scales the inertia to
// match, overriding what Box2D derived itself. Fixtures with total mass 2 and inertia 0.5 under a
// set mass of 6 give 0.5 * 6 / 2 = 1.5.
void Rigidbody2D::ApplyMass() {
    if (!state_) return;
    b2Body* b = state_->body;
    if (b->GetType() != b2_dynamicBody) return;
    float m = 0.0f, inertia = 0.0f;
    b2Vec2 center(0.0f, 0.0f);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0.0f) continue;
        b2MassData fm;
        f->GetMassData(&fm);
        m += fm.mass;
        center += fm.mass * fm.center;
        inertia += fm.I;
    }
    // Auto mass falls back to 1 when no fixture has density; without auto mass, mass_ is used
    // whatever the fixtures weigh.
    float target = useAutoMass_ ? (m > 0.0f ? m : 1.0f) : mass_;
    b2MassData md;
    md.mass = target;
    if (m > 0.0f) {
        md.center = (1.0f / m) * center;
        // Inertia about the origin grows with mass when the shape stays the same.
        md.I = inertia * (target / m);
    } else {
        md.center.SetZero();
        // With zero inertia Box2D would not let the body rotate at all; a bare body of mass 2 gets
        // 2 * 0.005 = 0.01.
        md.I = target * kBareInertiaPerMass;
    }
    b->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!state_) return;
    auto& core = PhysicsWorld::Instance().core();
    if (core.locked()) return;
    // Box2D drops the body's contacts on a type change; they come back at the next step.
    core.contacts().Hold();
    b2Body* b = state_->body;
    b->SetType(ToBodyType(type));
    // Speeds are not carried over: a moving dynamic body turned kinematic would otherwise drift
    // on, with neither drag nor contacts to slow it.
    b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    b->SetAngularVelocity(0.0f);
    // SetType makes Box2D recompute the mass from the fixtures, so the chosen mass is put back.
    ApplyMass();
    core.contacts().Release();
}

// Shape changes still waiting affect mass, inertia and centre of mass, so the getters for these
// call this before they read the body.
void Rigidbody2D::FlushShapes() const {
    if (auto* w = PhysicsWorld::Current()) w->core().FlushShapes();
}

float Rigidbody2D::mass() const {
    // A set mass does not depend on the shapes, so only auto mass flushes. With auto mass but no
    // dynamic body, the stored mass_ is returned.
    if (useAutoMass_) FlushShapes();
    if (useAutoMass_ && state_ && state_->body->GetType() == b2_dynamicBody) return state_->body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::Error("Rigidbody2D on '{}': mass {} refused; it must be positive", name(), mass);
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    useAutoMass_ = value;
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    FlushShapes();
    // Box2D reports this about the body's origin, not about its centre of mass.
    return state_ ? state_->body->GetInertia() : 0.0f;
}

Vector2 Rigidbody2D::centerOfMass() const {
    FlushShapes();
    return state_ ? FromB2(state_->body->GetLocalCenter()) : Vector2{};
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    FlushShapes();
    return state_ ? FromB2(state_->body->GetWorldCenter()) : position();
}

void Rigidbody2D::SetDrag(float value) {
    if (!FiniteNonNegative(value)) {
        Log::Error("Rigidbody2D on '{}': drag {} refused", name(), value);
        return;
    }
    drag_ = value;
    if (state_) state_->body->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    if (!FiniteNonNegative(value)) {
        Log::Error("Rigidbody2D on '{}': angular drag {} refused", name(), value);
        return;
    }
    angularDrag_ = value;
    if (state_) state_->body->SetAngularDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!std::isfinite(value)) {
        Log::Error("Rigidbody2D on '{}': gravity scale {} refused", name(), value);
        return;
    }
    gravityScale_ = value;
    if (state_) state_->body->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation_ = value;
    if (!state_) return;
    state_->body->SetFixedRotation(value);
    // SetFixedRotation also makes Box2D recompute the mass from the fixtures, which would undo
    // SetMass.
    ApplyMass();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (!state_) return;
    state_->body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
    // Set right after AddComponent, before any step: the body has not been awake in a step yet.
    if (mode == RigidbodySleepMode2D::StartAsleep && PhysicsWorld::Instance().core().stepCount() == state_->bornAtStep)
        state_->body->SetAwake(false);
}

bool Rigidbody2D::IsAwake() const {
    return state_ ? state_->body->IsAwake() : sleepMode_ != RigidbodySleepMode2D::StartAsleep;
}

void Rigidbody2D::WakeUp() {
    if (state_) state_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (state_) state_->body->SetAwake(false);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (state_) state_->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const { return state_ ? FromB2(state_->body->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!v.isFinite()) {
        Log::Error("Rigidbody2D on '{}': non-finite velocity refused", name());
        return;
    }
    // No field holds a velocity for later, so the body is created now if it does not exist yet.
    if (BodyState* bs = EnsureBody()) bs->body->SetLinearVelocity(detail::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return state_ ? detail::ToDegrees(state_->body->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Error("Rigidbody2D on '{}': non-finite angular velocity refused", name());
        return;
    }
    if (BodyState* bs = EnsureBody()) bs->body->SetAngularVelocity(detail::ToRadians(degreesPerSecond));
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    if (!state_ || !worldPoint.isFinite()) return {};
    // Includes the spin: a body turning at 1 radian per second about the origin, otherwise at
    // rest, gives (0, 2) at point (2, 0).
    return FromB2(state_->body->GetLinearVelocityFromWorldPoint(detail::ToB2(worldPoint)));
}

Vector2 Rigidbody2D::position() const {
    if (state_) return FromB2(state_->body->GetPosition());
    return transform() ? transform()->position().xy() : Vector2{};
}

float Rigidbody2D::rotation() const {
    if (state_) return detail::ToDegrees(state_->body->GetAngle());
    return transform() ? detail::ToDegrees(detail::FrameOf(*transform()).angle) : 0.0f;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!p.isFinite()) {
        Log::Error("Rigidbody2D on '{}': non-finite position refused", name());
        return;
    }
    Transform* t = transform();
    // The depth z is kept. The transform is written first, then an existing body is synced to it
    // right away.
    t->SetPosition({p.x, p.y, t->position().z});
    if (state_) PhysicsWorld::Instance().core().SyncBody(state_);
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D on '{}': non-finite rotation refused", name());
        return;
    }
    transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    if (state_) PhysicsWorld::Instance().core().SyncBody(state_);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (!p.isFinite()) {
        Log::Error("Rigidbody2D on '{}': non-finite move target refused", name());
        return;
    }
    BodyState* bs = EnsureBody();
    // A static body is not moved by the simulation, and without a body nothing can be queued, so
    // both cases teleport.
    if (!bs || type_ == RigidbodyType2D::Static) {
        SetPosition(p);
        return;
    }
    // Only the target is recorded here. Position and angle have separate flags, so both moves can
    // be pending together; a later call replaces an earlier target.
    bs->movePosition = true;
    bs->moveTarget = detail::ToB2(p);
    PhysicsWorld::Instance().core().QueueMove(bs);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D on '{}': non-finite move rotation refused", name());
        return;
    }
    BodyState* bs = EnsureBody();
    if (!bs || type_ == RigidbodyType2D::Static) {
        SetRotation(degrees);
        return;
    }
    bs->moveRotation = true;
    bs->moveAngle = detail::ToRadians(degrees);
    PhysicsWorld::Instance().core().QueueMove(bs);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!force.isFinite()) {
        Log::Error("Rigidbody2D on '{}': non-finite force refused", name());
        return;
    }
    BodyState* bs = EnsureBody();
    if (!bs) return;
    // An impulse changes the velocity at once, while a force builds up and acts over the next
    // step: 10 on mass 2 adds 5 immediately, or 0.1 over a step of 0.02 seconds. Box2D ignores
    // both on bodies that are not dynamic; the true argument wakes a sleeping one.
    if (mode == ForceMode2D::Impulse) bs->body->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
    else bs->body->ApplyForceToCenter(detail::ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
    if (!localForce.isFinite()) {
        Log::Error("Rigidbody2D on '{}': non-finite force refused", name());
        return;
    }
    BodyState* bs = EnsureBody();
    if (!bs) return;
    // The vector is only rotated, not shifted: on a body turned by 90 degrees, (1, 0) becomes (0,
    // 1).
    AddForce(FromB2(bs->body->GetWorldVector(detail::ToB2(localForce))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!force.isFinite() || !worldPoint.isFinite()) {
        Log::Error("Rigidbody2D on '{}': non-finite force or point refused", name());
        return;
    }
    BodyState* bs = EnsureBody();
    if (!bs) return;
    // Away from the centre of mass this also spins the body: (0, 3) applied 2 units to its right
    // adds a torque of 6.
    if (mode == ForceMode2D::Impulse) bs->body->ApplyLinearImpulse(detail::ToB2(force), detail::ToB2(worldPoint), true);
    else bs->body->ApplyForce(detail::ToB2(force), detail::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) {
        Log::Error("Rigidbody2D on '{}': non-finite torque refused", name());
        return;
    }
    BodyState* bs = EnsureBody();
    if (!bs) return;
    // The value goes to Box2D unconverted, unlike angular velocity, which is given in degrees.
    if (mode == ForceMode2D::Impulse) bs->body->ApplyAngularImpulse(torque, true);
    else bs->body->ApplyTorque(torque, true);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    if (material && (!FiniteNonNegative(material->friction) || !FiniteNonNegative(material->bounciness))) {
        Log::Error("Rigidbody2D on '{}': physics material refused (friction and bounciness must be finite and not negative)",
                   name());
        return;
    }
    material_ = material;
    if (!state_) return;
    // Colliders with a material of their own are skipped; clearing the body's material with an
    // empty optional refreshes the others in the same way.
    for (Collider2D* c : state_->colliders)
        if (!c->sharedMaterial()) c->ApplyMaterial();
}

int Rigidbody2D::attachedColliderCount() const { return state_ ? static_cast<int>(state_->colliders.size()) : 0; }

}  // namespace vz
