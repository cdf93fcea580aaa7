/*
 * Cuts a polygon into triangles by clipping one corner at a time from a ring of outline indices.
 * The outline is first copied to doubles, checked, and put in counter-clockwise order, so that a
 * positive Cross means a convex corner throughout. Corners that form an ear give a triangle and
 * leave the ring. When a whole pass finds none, a fallback removes a corner so that the loop still
 * ends.
 */
#include "engine/math/Triangulator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace vz {

namespace {

struct P {
    double x, y;
};

// Twice the signed area of triangle abc, positive when it runs counter-clockwise.
double Cross(P a, P b, P c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

std::vector<int> Triangulator::Triangulate(std::span<const Vector2> outline) {
    std::vector<int> triangles;
    const int n = static_cast<int>(outline.size());
    if (n < 3) return triangles;

    std::vector<P> pts(static_cast<size_t>(n));
    double minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (int i = 0; i < n; ++i) {
        Vector2 v = outline[size_t(i)];
        if (!v.isFinite()) return triangles;
        pts[size_t(i)] = {v.x, v.y};
        minX = std::min<double>(minX, v.x);
        maxX = std::max<double>(maxX, v.x);
        minY = std::min<double>(minY, v.y);
        maxY = std::max<double>(maxY, v.y);
    }
    // The shoelace sum gives twice the signed area; its sign tells the winding.
    double area2 = 0.0;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        area2 += pts[size_t(j)].x * pts[size_t(i)].y - pts[size_t(i)].x * pts[size_t(j)].y;
    }
    // Tolerance scaled to the outline so tiny and huge polygons are judged alike.
    double extent = std::max(maxX - minX, maxY - minY);
    double epsilon = extent * extent * 1e-12;
    if (std::fabs(area2) <= epsilon) return triangles;

    std::vector<int> ring(static_cast<size_t>(n));
    // A clockwise outline is walked backwards, so four points become 3, 2, 1, 0. The ring holds
    // outline indices, which lets triangles refer to the caller's points.
    for (int i = 0; i < n; ++i) ring[size_t(i)] = area2 > 0 ? i : n - 1 - i;

    auto at = [&](size_t k) { return pts[size_t(ring[k])]; };
    auto isEar = [&](size_t prev, size_t cur, size_t next) {
        P a = at(prev), b = at(cur), c = at(next);
        if (Cross(a, b, c) <= epsilon) return false;
        for (size_t k = 0; k < ring.size(); ++k) {
            if (k == prev || k == cur || k == next) continue;
            P p = at(k);
            // A copy of a corner (outlines that touch themselves) does not block the ear.
            if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y)) continue;
            // The tolerance counts points on the triangle's border as inside, so they block the
            // ear too.
            if (Cross(a, b, p) >= -epsilon && Cross(b, c, p) >= -epsilon && Cross(c, a, p) >= -epsilon) return false;
        }
        return true;
    };

    triangles.reserve(size_t(n - 2) * 3);
    size_t cur = 0;
    size_t sinceLastClip = 0;
    while (ring.size() > 3) {
        size_t m = ring.size();
        size_t prev = (cur + m - 1) % m, next = (cur + 1) % m;
        if (isEar(prev, cur, next)) {
            triangles.insert(triangles.end(), {ring[prev], ring[cur], ring[next]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(cur));
            // After the erase, cur already names the following corner; the modulo handles removal
            // of the last one.
            cur = cur % ring.size();
            sinceLastClip = 0;
            continue;
        }
        if (++sinceLastClip <= m) {
            cur = next;
            continue;
        }
        // A full pass found no ear. What is left is degenerate somewhere: drop a corner that
        // makes no area (a spike or a repeated point), else clip the first convex corner anyway.
        size_t drop = m;
        for (size_t k = 0; k < m && drop == m; ++k) {
            if (std::fabs(Cross(at((k + m - 1) % m), at(k), at((k + 1) % m))) <= epsilon) drop = k;
        }
        if (drop == m) {
            for (size_t k = 0; k < m && drop == m; ++k) {
                if (Cross(at((k + m - 1) % m), at(k), at((k + 1) % m)) > epsilon) {
                    triangles.insert(triangles.end(), {ring[(k + m - 1) % m], ring[k], ring[(k + 1) % m]});
                    drop = k;
                }
            }
        }
        // Neither a flat nor a convex corner was found, so the triangles made so far are returned.
        if (drop == m) {
            Log::Warning("Triangulator: outline is not a simple polygon; {} corners left", m);
            return triangles;
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(drop));
        cur = drop % ring.size();
        sinceLastClip = 0;
    }
    // The last three corners may be flat, in which case they add nothing.
    if (Cross(at(0), at(1), at(2)) > epsilon) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace vz
