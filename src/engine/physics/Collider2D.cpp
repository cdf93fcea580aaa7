#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonDecomposer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/WorldCore.h"
#include "engine/scene/GameObject.h"

namespace vz {

using detail::Affine2D;
using detail::BodyState;
using detail::WorldCore;

namespace {

// Consecutive edge points closer than this would make a segment too short to collide with.
constexpr float kMinEdgeLength = 2.0f * b2_linearSlop;
// Thinner boxes than this cannot be simulated (the outline code drops them as slivers too).
constexpr float kMinBoxHalfExtent = 0.5f * PolygonDecomposer::kWeldDistance;

bool FiniteMap(const Affine2D& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

}  // namespace

Collider2D::Collider2D() : state_(std::make_unique<detail::ColliderState>()) {}

Collider2D::~Collider2D() {
    if (attached()) Detach();
}

bool Collider2D::attached() const { return state_->body != nullptr; }

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return state_->body ? state_->body->rigidbody : nullptr; }

PhysicsMaterial2D Collider2D::effectiveMaterial() const {
    if (material_) return *material_;
    if (Rigidbody2D* rb = attachedRigidbody())
        if (rb->sharedMaterial()) return *rb->sharedMaterial();
    return {};
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    // A real change of kind: the solid contacts end and the trigger overlaps begin.
    if (attached()) Rebuild(false);
}

void Collider2D::SetOffset(Vector2 value) {
    if (!value.isFinite()) {
        Log::Error("{} on '{}': non-finite offset refused", ShortTypeName(typeid(*this)), name());
        return;
    }
    if (value == offset_) return;
    offset_ = value;
    ShapeChanged();
}

void Collider2D::SetDensity(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("{} on '{}': density {} refused", ShortTypeName(typeid(*this)), name(), value);
        return;
    }
    density_ = value;
    for (b2Fixture* f : state_->fixtures) f->SetDensity(value);
    if (Rigidbody2D* rb = attachedRigidbody()) rb->ApplyMass();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    if (material && (!std::isfinite(material->friction) || !std::isfinite(material->bounciness) || material->friction < 0.0f ||
                     material->bounciness < 0.0f)) {
        Log::Error("{} on '{}': physics material refused (friction and bounciness must be finite and not negative)",
                   ShortTypeName(typeid(*this)), name());
        return;
    }
    material_ = material;
    ApplyMaterial();
}

void Collider2D::ApplyMaterial() {
    if (state_->fixtures.empty()) return;
    PhysicsMaterial2D m = effectiveMaterial();
    for (b2Fixture* f : state_->fixtures) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
    // Contacts mix the two materials when they start; existing ones must mix again.
    for (b2ContactEdge* e = state_->body->body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (WorldCore::ColliderOf(c->GetFixtureA()) == this || WorldCore::ColliderOf(c->GetFixtureB()) == this) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

void Collider2D::ShapeChanged() {
    if (attached()) PhysicsWorld::Instance().core().QueueShapes(this);
}

void Collider2D::FlushShapes() const {
    if (state_->pending) PhysicsWorld::Instance().core().FlushShapes();
}

void Collider2D::BuildPending() {
    if (!attached()) return;
    if (!state_->fixtures.empty()) {
        Rebuild(true);
        return;
    }
    BuildFixtures();
    if (Rigidbody2D* rb = attachedRigidbody()) rb->ApplyMass();
    if (isTrigger_) PhysicsWorld::Instance().core().contacts().QueueImmediateOverlaps(this, PhysicsWorld::Instance().core());
}

Rect Collider2D::bounds() const {
    FlushShapes();
    if (state_->fixtures.empty()) return {};
    const b2Transform& xf = state_->body->body->GetTransform();
    float x0 = b2_maxFloat, y0 = b2_maxFloat, x1 = -b2_maxFloat, y1 = -b2_maxFloat;
    for (b2Fixture* f : state_->fixtures) {
        const b2Shape* s = f->GetShape();
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            b2AABB a;
            s->ComputeAABB(&a, xf, i);
            x0 = std::min(x0, a.lowerBound.x);
            y0 = std::min(y0, a.lowerBound.y);
            x1 = std::max(x1, a.upperBound.x);
            y1 = std::max(y1, a.upperBound.y);
        }
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

int Collider2D::shapeCount() const {
    FlushShapes();
    return static_cast<int>(state_->fixtures.size());
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (!attached() || !p.isFinite()) return false;
    FlushShapes();
    auto& core = PhysicsWorld::Instance().core();
    if (core.autoSyncTransforms) core.SyncBody(state_->body);
    for (b2Fixture* f : state_->fixtures)
        if (f->TestPoint(detail::ToB2(p))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    auto* w = PhysicsWorld::Current();
    return w && other && w->core().contacts().Touching(this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    auto* w = PhysicsWorld::Current();
    if (!w) return false;
    bool found = false;
    w->core().contacts().ForEachTouching(this, [&](Collider2D* other) {
        if (LayerMask::Bit(WorldCore::LayerOf(other)) & layerMask) found = true;
    });
    return found;
}

void Collider2D::Attach() {
    if (attached() || isDestroyed() || !gameObject()) return;
    auto& core = PhysicsWorld::Instance().core();
    if (core.locked()) {
        Log::Error("{} on '{}' cannot join the physics world during a step", ShortTypeName(typeid(*this)), name());
        return;
    }
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    BodyState* bs = (rb && !rb->releasing_) ? rb->EnsureBody() : nullptr;
    if (!bs) {
        rb = nullptr;
        detail::Frame2D f = detail::FrameOf(*transform());
        if (!detail::IsFinite(f.position) || !std::isfinite(f.angle)) {
            Log::Error("{} on '{}' has a non-finite position; its body starts at the origin", ShortTypeName(typeid(*this)), name());
            f = {};
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = f.position;
        def.angle = f.angle;
        bs = core.CreateBody(def, transform(), nullptr, this);
        state_->proxy = bs;
    }
    state_->body = bs;
    bs->colliders.push_back(this);
    state_->offset = rb && rb->gameObject() != gameObject();
    if (state_->offset) {
        core.AddOffsetCollider(this);
        state_->seenVersion = transform()->version();
    }
    core.AddAttachedCollider(this);
    core.QueueShapes(this);
}

void Collider2D::Detach() {
    if (!attached()) return;
    auto* w = PhysicsWorld::Current();
    if (!w) {
        *state_ = {};
        return;
    }
    auto& core = w->core();
    core.CancelShapes(this);
    DestroyFixtures();
    BodyState* bs = state_->body;
    auto& list = bs->colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (state_->offset) core.RemoveOffsetCollider(this);
    core.RemoveAttachedCollider(this);
    Rigidbody2D* rb = bs->rigidbody;
    if (state_->proxy) {
        core.DestroyBody(state_->proxy);
        state_->proxy = nullptr;
    }
    state_->body = nullptr;
    state_->offset = false;
    if (rb && !rb->releasing_) rb->ApplyMass();
}

void Collider2D::Rebuild(bool keepPairs) {
    if (!attached()) return;
    auto& core = PhysicsWorld::Instance().core();
    if (core.locked()) return;
    core.CancelShapes(this);
    if (keepPairs) core.contacts().Hold();
    DestroyFixtures();
    BuildFixtures();
    if (keepPairs) core.contacts().Release();
    if (Rigidbody2D* rb = attachedRigidbody()) rb->ApplyMass();
    if (isTrigger_) core.contacts().QueueImmediateOverlaps(this, core);
}

void Collider2D::DestroyFixtures() {
    if (!state_->body) {
        state_->fixtures.clear();
        return;
    }
    b2Body* body = state_->body->body;
    // Taken out first: destroying a fixture reports ended contacts, and those read this list.
    auto fixtures = std::move(state_->fixtures);
    state_->fixtures.clear();
    for (b2Fixture* f : fixtures) body->DestroyFixture(f);
}

bool Collider2D::CurrentMap(Affine2D& out) const {
    const Transform* t = transform();
    if (!state_->offset) {
        Vector3 s = t->lossyScale();
        out = {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f};
    } else {
        const Matrix4x4& m = t->localToWorldMatrix();
        detail::Frame2D bf = detail::FrameOf(*state_->body->transform);
        float cs = std::cos(-bf.angle), sn = std::sin(-bf.angle);
        auto rot = [&](float x, float y) { return b2Vec2{cs * x - sn * y, sn * x + cs * y}; };
        b2Vec2 ax = rot(m.at(0, 0), m.at(1, 0));
        b2Vec2 ay = rot(m.at(0, 1), m.at(1, 1));
        b2Vec2 o = rot(m.at(0, 3) - bf.position.x, m.at(1, 3) - bf.position.y);
        out = {ax.x, ax.y, ay.x, ay.y, o.x, o.y};
    }
    return FiniteMap(out);
}

void Collider2D::CheckShapeMap() {
    Affine2D now;
    if (!CurrentMap(now)) return;
    if (!now.NearlyEquals(state_->built, 1e-6f)) Rebuild(true);
}

void Collider2D::BuildFixtures() {
    b2Body* body = state_->body->body;
    Affine2D map;
    if (!CurrentMap(map)) {
        Log::Error("{} on '{}' has a non-finite transform; no shape was built", ShortTypeName(typeid(*this)), name());
        return;
    }
    state_->built = map;
    Geometry g;
    CollectGeometry(g);

    PhysicsMaterial2D mat = effectiveMaterial();
    b2FixtureDef fd;
    fd.density = density_;
    fd.friction = mat.friction;
    fd.restitution = mat.bounciness;
    fd.isSensor = isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto add = [&](const b2Shape& shape) {
        fd.shape = &shape;
        state_->fixtures.push_back(body->CreateFixture(&fd));
    };

    bool degenerate = false;
    int slivers = 0;
    for (const auto& c : g.circles) {
        b2CircleShape s;
        s.m_p = map.Apply(c.center);
        s.m_radius = c.radius * map.MaxScale();
        if (!detail::IsFinite(s.m_p) || !std::isfinite(s.m_radius) || s.m_radius < b2_linearSlop) {
            degenerate = true;
            continue;
        }
        add(s);
    }
    for (const auto& box : g.boxes) {
        Vector2 h = box.size * 0.5f;
        if (map.b == 0.0f && map.c == 0.0f) {
            // Not turned against the body: Box2D's own box, exact to the last bit.
            float hx = std::fabs(map.a) * h.x, hy = std::fabs(map.d) * h.y;
            if (!(hx >= kMinBoxHalfExtent && hy >= kMinBoxHalfExtent)) {
                degenerate = true;
                continue;
            }
            b2PolygonShape s;
            s.SetAsBox(hx, hy, map.Apply(box.center), 0.0f);
            add(s);
            continue;
        }
        Vector2 c = box.center;
        g.polygons.push_back({{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}});
    }
    for (const auto& outline : g.polygons) {
        std::vector<Vector2> pts;
        pts.reserve(outline.size());
        for (const Vector2& p : outline) pts.push_back(detail::FromB2(map.Apply(p)));
        PolygonDecomposer::Result r = PolygonDecomposer::Decompose(pts);
        if (r.degenerate) degenerate = true;
        slivers += r.droppedSlivers;
        for (const auto& piece : r.pieces) {
            b2Vec2 v[b2_maxPolygonVertices];
            int32 n = 0;
            for (const Vector2& p : piece)
                if (n < b2_maxPolygonVertices) v[n++] = detail::ToB2(p);
            b2PolygonShape s;
            s.Set(v, n);
            add(s);
        }
    }
    for (const auto& chain : g.chains) {
        std::vector<b2Vec2> pts;
        for (const Vector2& p : chain) {
            b2Vec2 q = map.Apply(p);
            if (!detail::IsFinite(q)) continue;
            if (!pts.empty() && b2Distance(pts.back(), q) < kMinEdgeLength) continue;
            pts.push_back(q);
        }
        if (pts.size() < 2) {
            degenerate = true;
            continue;
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape s;
            s.SetTwoSided(pts[i], pts[i + 1]);
            add(s);
        }
    }
    if (degenerate && !reportedDegenerate_)
        Log::Error("{} on '{}': a degenerate shape (too small, flat or not finite) was left out",
                   ShortTypeName(typeid(*this)), name());
    reportedDegenerate_ = degenerate;
    if (slivers > 0) Log::Info("{} on '{}': {} sliver piece(s) dropped", ShortTypeName(typeid(*this)), name(), slivers);
}

}  // namespace vz
