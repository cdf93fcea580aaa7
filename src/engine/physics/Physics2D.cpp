/*
 * Answers 2D overlap, ray and box-cast queries on the Box2D world and forwards global physics
 * settings to the world core. A query gets the core through Core(), which may sync transforms
 * first, then takes candidate fixtures from Box2D, filters them with Accepts and confirms them by
 * a finer test. One collider can turn up through several fixtures, so list results are reduced to
 * one entry per collider. Single-result calls share the code of the list calls and pass firstOnly
 * to stop early. Refused input gives an empty result, with a log line except for point queries.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/WorldCore.h"

#include <box2d/b2_distance.h>
#include "engine/scene/GameObject.h"

namespace vz {

using detail::FromB2;
using detail::ToB2;
using detail::WorldCore;

namespace {

// Rays and casts longer than this are cut: Box2D's tree handles long segments, but not infinite ones.
constexpr float kMaxCastLength = 1.0e5f;
// Query boxes thinner than this are widened to it.
constexpr float kMinHalfExtent = 1.0e-4f;

WorldCore& Core() {
    WorldCore& core = PhysicsWorld::Instance().core();
    // With automatic sync off, a transform moved since the last sync is queried at its old place.
    if (core.autoSyncTransforms) core.SyncTransforms();
    return core;
}

// Fixtures without a collider are dropped here, so callers may use ColliderOf on an accepted
// fixture without a null check.
bool Accepts(const WorldCore& core, const b2Fixture* f, uint32_t mask) {
    Collider2D* c = WorldCore::ColliderOf(f);
    if (!c || !f->GetBody()->IsEnabled()) return false;
    if (f->IsSensor() && !core.queriesHitTriggers) return false;
    return (LayerMask::Bit(WorldCore::LayerOf(c)) & mask) != 0;
}

// Radius of a shape's rounded skin that really belongs to it (polygons' tiny skin does not).
float RealRadius(const b2Shape* s) { return s->GetType() == b2Shape::e_circle ? s->m_radius : 0.0f; }

b2DistanceProxy ProxyOf(const b2Shape* s, int32 child) {
    b2DistanceProxy p;
    p.Set(s, child);
    // Set copies the shape's own radius, which for a polygon is the solver skin. Overwriting it
    // keeps that skin out of the distances.
    p.m_radius = RealRadius(s);
    return p;
}

// Exact overlap, without the skin Box2D puts around polygons for the solver.
bool ShapesOverlap(const b2Shape* a, int32 ca, const b2Transform& xa, const b2Shape* b, int32 cb, const b2Transform& xb,
                   float* distanceOut = nullptr) {
    b2DistanceInput in;
    in.proxyA = ProxyOf(a, ca);
    in.proxyB = ProxyOf(b, cb);
    in.transformA = xa;
    in.transformB = xb;
    // The distance is taken between the bare cores and the radii are subtracted below, so the gap
    // can go negative: two circles of radius 1 with centres 1.5 apart give -0.5. Polygons that
    // penetrate give 0, not a depth.
    in.useRadii = false;
    b2SimplexCache cache;
    // A count of 0 marks the cache as empty; b2Distance reads it before writing, so it must be
    // set.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    float gap = out.distance - in.proxyA.m_radius - in.proxyB.m_radius;
    if (distanceOut) *distanceOut = gap;
    // The small tolerance makes shapes that just touch count as overlapping despite rounding.
    return gap < 10.0f * b2_epsilon;
}

void AddOnce(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Only child 0 of the query shape is tested, so it must be a single-child shape such as a circle
// or polygon. The result has one entry per collider, in the order the tree reports them.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, uint32_t mask, bool firstOnly) {
    WorldCore& core = Core();
    struct Query final : b2QueryCallback {
        const WorldCore* core;
        const b2Shape* shape;
        b2Transform xf;
        uint32_t mask;
        bool firstOnly;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            // Returning true asks Box2D for the next fixture, false ends the query.
            if (!Accepts(*core, f, mask)) return true;
            Collider2D* c = WorldCore::ColliderOf(f);
            // Looked up before the exact test, which is the costly part and can add nothing for a
            // collider already found.
            if (std::find(found.begin(), found.end(), c) != found.end()) return true;
            // A chain shape has one child per edge, and touching one of them is enough.
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (ShapesOverlap(shape, 0, xf, f->GetShape(), i, f->GetBody()->GetTransform())) {
                    found.push_back(c);
                    return !firstOnly;
                }
            return true;
        }
    } q;
    q.core = &core;
    q.shape = &shape;
    q.xf = xf;
    q.mask = mask;
    q.firstOnly = firstOnly;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    // The tree compares enlarged bounding boxes, so it also reports fixtures that are merely near;
    // ShapesOverlap sorts those out.
    core.world().QueryAABB(&q, box);
    // found is a member of q, so without the move the return would copy the vector.
    return std::move(q.found);
}

std::vector<Collider2D*> PointQuery(Vector2 point, uint32_t mask, bool firstOnly) {
    if (!point.isFinite()) return {};
    WorldCore& core = Core();
    struct Query final : b2QueryCallback {
        const WorldCore* core;
        b2Vec2 p;
        uint32_t mask;
        bool firstOnly;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            // TestPoint is false for edge and chain shapes, which have no inside, so point queries
            // do not find them.
            if (!Accepts(*core, f, mask) || !f->TestPoint(p)) return true;
            AddOnce(found, WorldCore::ColliderOf(f));
            return !firstOnly;
        }
    } q;
    q.core = &core;
    q.p = ToB2(point);
    q.mask = mask;
    q.firstOnly = firstOnly;
    b2AABB box;
    // Box2D queries by box, so the point gets a tiny one. At large coordinates the epsilon is lost
    // to rounding, and the remaining point is still a valid box.
    box.lowerBound = q.p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = q.p + b2Vec2(b2_epsilon, b2_epsilon);
    core.world().QueryAABB(&q, box);
    return std::move(q.found);
}

bool MakeBox(Vector2 center, Vector2 size, float angle, b2PolygonShape& out, const char* what) {
    if (!center.isFinite() || !size.isFinite() || !std::isfinite(angle) || size.x < 0.0f || size.y < 0.0f) {
        Log::Error("Physics2D::{}: non-finite or negative box refused", what);
        return false;
    }
    // SetAsBox takes half extents, so size (2, 0) becomes 1 by 0.0001; a zero extent would give a
    // degenerate polygon. Centre and angle go into the vertices, which is why BoxQuery passes an
    // identity transform.
    out.SetAsBox(std::max(size.x * 0.5f, kMinHalfExtent), std::max(size.y * 0.5f, kMinHalfExtent), ToB2(center),
                 detail::ToRadians(angle));
    return true;
}

std::vector<Collider2D*> CircleQuery(Vector2 center, float radius, uint32_t mask, bool firstOnly) {
    // Radius 0 is accepted and acts as a point that, unlike OverlapPoint, can also find an edge it
    // lies on.
    if (!center.isFinite() || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics2D::OverlapCircle: non-finite centre or radius refused");
        return {};
    }
    b2CircleShape s;
    s.m_p = ToB2(center);
    s.m_radius = radius;
    return OverlapShape(s, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), mask, firstOnly);
}

std::vector<Collider2D*> BoxQuery(Vector2 center, Vector2 size, float angle, uint32_t mask, bool firstOnly, const char* what) {
    b2PolygonShape s;
    if (!MakeBox(center, size, angle, s, what)) return {};
    return OverlapShape(s, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), mask, firstOnly);
}

Collider2D* First(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }

// The collider must not be null. The fraction is a share of the cast length, so 0.25 of 40 gives
// distance 10. The centroid equals the point, which suits rays; BoxCast replaces it.
RaycastHit2D MakeHit(Collider2D* c, b2Vec2 point, b2Vec2 normal, float fraction, float length) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = c->transform();
    h.point = FromB2(point);
    h.centroid = h.point;
    h.normal = FromB2(normal);
    h.fraction = fraction;
    h.distance = fraction * length;
    return h;
}

std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t mask, bool firstOnly) {
    // An infinite distance passes on purpose of the checks, which refuse only NaN and negatives,
    // and is cut to kMaxCastLength below.
    if (!origin.isFinite() || !direction.isFinite() || std::isnan(distance) || distance < 0.0f) {
        Log::Error("Physics2D::Raycast: non-finite ray refused");
        return {};
    }
    WorldCore& core = Core();
    Vector2 dir = direction.normalized();
    float length = std::min(distance, kMaxCastLength);
    std::vector<RaycastHit2D> hits;
    // Box2D does not report a solid shape that the ray starts inside, so those come from a point
    // query, at fraction 0 and with the normal against the ray. A zero direction makes the whole
    // call a point test, whatever the setting says.
    if (core.queriesStartInColliders || dir == Vector2::zero()) {
        for (Collider2D* c : PointQuery(origin, mask, false))
            hits.push_back(MakeHit(c, ToB2(origin), ToB2(-dir), 0.0f, length));
    }
    // Box2D asserts on a ray of zero length.
    if (dir != Vector2::zero() && length > 0.0f) {
        struct Ray final : b2RayCastCallback {
            const WorldCore* core;
            uint32_t mask;
            bool firstOnly;
            float length;
            std::vector<RaycastHit2D>* hits;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                // The return value steers Box2D: -1 skips the fixture, the fraction shortens the
                // ray to this hit so that only nearer ones follow, and 1 keeps the full length.
                if (!Accepts(*core, f, mask)) return -1.0f;
                hits->push_back(MakeHit(WorldCore::ColliderOf(f), point, normal, fraction, length));
                return firstOnly ? fraction : 1.0f;
            }
        } r;
        r.core = &core;
        r.mask = mask;
        r.firstOnly = firstOnly;
        r.length = length;
        r.hits = &hits;
        core.world().RayCast(&r, ToB2(origin), ToB2(origin + dir * length));
    }
    // Box2D reports hits in no useful order. Sorting puts the nearest first, and stability keeps
    // hits with equal fractions in the order they were added.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    // Nearest hit per collider.
    std::vector<RaycastHit2D> out;
    for (const RaycastHit2D& h : hits) {
        // The list is sorted, so the first entry seen for a collider is its nearest one.
        bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; });
        if (!seen) out.push_back(h);
        if (firstOnly && !out.empty()) break;
    }
    return out;
}

}  // namespace

Vector2 Physics2D::gravity() { return FromB2(PhysicsWorld::Instance().core().world().GetGravity()); }

void Physics2D::SetGravity(Vector2 g) {
    if (!g.isFinite()) {
        Log::Error("Physics2D::SetGravity: non-finite gravity refused");
        return;
    }
    // Box2D does not wake sleeping bodies for this, so a body at rest stays put until something
    // else wakes it.
    PhysicsWorld::Instance().core().world().SetGravity(ToB2(g));
}

bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Instance().core().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { PhysicsWorld::Instance().core().queriesHitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return PhysicsWorld::Instance().core().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { PhysicsWorld::Instance().core().queriesStartInColliders = value; }
bool Physics2D::autoSyncTransforms() { return PhysicsWorld::Instance().core().autoSyncTransforms; }
void Physics2D::SetAutoSyncTransforms(bool value) { PhysicsWorld::Instance().core().autoSyncTransforms = value; }
void Physics2D::SyncTransforms() { PhysicsWorld::Instance().core().SyncTransforms(); }

void Physics2D::SetLayerCollision(int a, int b, bool collide) { PhysicsWorld::Instance().core().SetLayerCollision(a, b, collide); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Instance().core().LayersCollide(a, b); }
uint32_t Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Instance().core().layerMask(layer); }
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) { PhysicsWorld::Instance().core().SetLayerMask(layer, mask); }

// The single result is the first match the tree reports, not the nearest; null means no match.
Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) { return First(PointQuery(point, layerMask, true)); }
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return PointQuery(point, layerMask, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    return First(CircleQuery(center, radius, layerMask, true));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    return CircleQuery(center, radius, layerMask, false);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
    return First(BoxQuery(center, size, angle, layerMask, true, "OverlapBox"));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
    return BoxQuery(center, size, angle, layerMask, false, "OverlapBox");
}

Collider2D* Physics2D::OverlapArea(Vector2 a, Vector2 b, uint32_t layerMask) {
    // The corners may come in either order: (3, 1) and (1, 5) give centre (2, 3) and size (2, 4).
    return First(BoxQuery((a + b) * 0.5f, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, 0.0f, layerMask, true, "OverlapArea"));
}
std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 a, Vector2 b, uint32_t layerMask) {
    return BoxQuery((a + b) * 0.5f, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, 0.0f, layerMask, false, "OverlapArea");
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    auto hits = CastRay(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    return CastRay(origin, direction, distance, layerMask, false);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, uint32_t layerMask) {
    b2PolygonShape box;
    // Built around the origin without rotation, because position and angle go into the start
    // transform instead.
    if (!MakeBox({0.0f, 0.0f}, size, 0.0f, box, "BoxCast")) return {};
    if (!origin.isFinite() || !direction.isFinite() || !std::isfinite(angle) || std::isnan(distance) || distance < 0.0f) {
        Log::Error("Physics2D::BoxCast: non-finite cast refused");
        return {};
    }
    WorldCore& core = Core();
    Vector2 dir = direction.normalized();
    // A zero direction gives length 0, which leaves only the overlap test at the start.
    float length = dir == Vector2::zero() ? 0.0f : std::min(distance, kMaxCastLength);
    b2Transform start(ToB2(origin), b2Rot(detail::ToRadians(angle)));
    b2Vec2 travel = ToB2(dir * length);

    // Candidates: everything in the box's swept bounds.
    b2AABB a0, a1;
    box.ComputeAABB(&a0, start, 0);
    b2Transform end(start.p + travel, start.q);
    box.ComputeAABB(&a1, end, 0);
    // The box moves straight and does not turn, so the bounds of its start and end together cover
    // the whole sweep. A diagonal cast gathers extra fixtures, which the shape cast then rejects.
    a0.Combine(a1);
    struct Gather final : b2QueryCallback {
        const WorldCore* core;
        uint32_t mask;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (Accepts(*core, f, mask)) found.push_back(f);
            return true;
        }
    } g;
    g.core = &core;
    g.mask = layerMask;
    core.world().QueryAABB(&g, a0);

    RaycastHit2D best;
    // Real fractions lie between 0 and 1, so 2 means no hit yet and the first one is accepted.
    float bestLambda = 2.0f;
    for (b2Fixture* f : g.found) {
        const b2Shape* s = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int32 i = 0; i < s->GetChildCount(); ++i) {
            if (ShapesOverlap(s, i, xf, &box, 0, start)) {
                // Only this child is skipped; other children of the same shape can still be hit
                // further along.
                if (!core.queriesStartInColliders) continue;
                // The first starting overlap stays. Nothing later can replace it, since a cast
                // fraction is not below 0.
                if (bestLambda > 0.0f) {
                    bestLambda = 0.0f;
                    best = MakeHit(WorldCore::ColliderOf(f), start.p, ToB2(-dir), 0.0f, length);
                }
                continue;
            }
            if (length <= 0.0f) continue;
            b2ShapeCastInput in;
            // b2ShapeCast is given a resting A and a moving B, so the fixture is A and the swept
            // box is B.
            in.proxyA = ProxyOf(s, i);
            in.proxyB = ProxyOf(&box, 0);
            in.transformA = xf;
            in.transformB = start;
            in.translationB = travel;
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) continue;
            // The cast stops a hair short of touching; walk the rest of the way by halving.
            float lo = out.lambda, hi = std::min(1.0f, out.lambda + 4.0f * b2_linearSlop / length);
            // hi lies four linear slops further on, about 0.02 units with Box2D's defaults, or
            // 0.002 of a cast 10 long. If the box does not touch even there, as on a glancing
            // approach, the cast's own fraction is kept.
            b2Transform at(start.p + hi * travel, start.q);
            if (ShapesOverlap(s, i, xf, &box, 0, at)) {
                // hi stays on a touching position and lo moves only to ones that do not touch.
                // Sixteen halvings shrink the interval 65536 times, and lo is the fraction
                // reported.
                for (int k = 0; k < 16; ++k) {
                    float mid = 0.5f * (lo + hi);
                    at.p = start.p + mid * travel;
                    if (ShapesOverlap(s, i, xf, &box, 0, at)) hi = mid;
                    else lo = mid;
                }
            }
            if (lo >= bestLambda) continue;
            bestLambda = lo;
            b2Vec2 n = out.normal;
            // Turns the normal against the motion, as for ray hits.
            if (b2Dot(n, travel) > 0.0f) n = -n;
            best = MakeHit(WorldCore::ColliderOf(f), out.point, n, lo, length);
        }
    }
    // The centroid is the box centre at the moment of the hit: from (0, 0) along (1, 0) with
    // distance 4 it is (4, 0).
    if (best) best.centroid = origin + dir * best.distance;
    return best;
}

}  // namespace vz
