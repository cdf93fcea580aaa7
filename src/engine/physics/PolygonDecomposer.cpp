/*
 * Turns one outline into convex counter-clockwise pieces: Decompose cleans the corners, fixes the
 * winding, then either keeps a small convex outline whole or cuts it into triangles and merges
 * them into larger pieces. Until then a piece is a list of indices into the cleaned corners, so
 * shared edges are matched by index and not by comparing floats. Only at the end do pieces become
 * points, which are welded and checked for slivers.
 */
#include "engine/physics/PolygonDecomposer.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// Positive when o, a, b turn left; the value is twice the signed area of that triangle.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return Vector2::Cross(a - o, b - o); }

// Relative tolerance for a straight corner: the sine of the turn below which it does not count.
constexpr float kStraight = 1e-5f;

// Scaling by both edge lengths makes the test independent of size. A corner that folds straight
// back counts as straight too, since its cross product is also zero.
bool IsStraight(Vector2 a, Vector2 b, Vector2 c) {
    float la = (b - a).magnitude(), lb = (c - b).magnitude();
    return std::fabs(Vector2::Cross(b - a, c - b)) <= kStraight * la * lb;
}

// Drops repeated and straight corners until none is left.
std::vector<Vector2> Clean(std::vector<Vector2> pts) {
    const float weld2 = PolygonDecomposer::kWeldDistance * PolygonDecomposer::kWeldDistance;
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            size_t n = pts.size();
            Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            if ((b - a).sqrMagnitude() <= weld2 || IsStraight(a, b, c)) {
                // After an erase i stays put, because the next corner has moved into its place.
                // The outer loop runs again because removing a corner can make its neighbours
                // straight or coincident.
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    // The loop stops below three corners, so a coincident pair may be left over.
    if (pts.size() == 2 && (pts[1] - pts[0]).sqrMagnitude() <= weld2) pts.pop_back();
    return pts;
}

// Points on an edge count as inside, which keeps an ear from being cut when another corner touches
// its diagonal.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping over a counter-clockwise simple outline; triangles as index triples.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& v) {
    std::vector<std::vector<int>> tris;
    std::vector<int> ring(v.size());
    for (size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    // Each pass removes one corner or leaves the loop, so the guard is only a backstop.
    size_t guard = v.size() * v.size() + 16;
    while (ring.size() > 3 && guard-- > 0) {
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            int ip = ring[(i + n - 1) % n], ic = ring[i], in = ring[(i + 1) % n];
            Vector2 a = v[static_cast<size_t>(ip)], b = v[static_cast<size_t>(ic)], c = v[static_cast<size_t>(in)];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or straight
            bool ear = true;
            for (size_t k = 0; k < n && ear; ++k) {
                int ik = ring[k];
                if (ik == ip || ik == ic || ik == in) continue;
                Vector2 p = v[static_cast<size_t>(ik)];
                // A different index can share its position with an ear corner, as where an outline
                // touches itself; the inclusive InTriangle would otherwise reject the ear.
                if (p == a || p == b || p == c) continue;
                if (InTriangle(p, a, b, c)) ear = false;
            }
            if (!ear) continue;
            tris.push_back({ip, ic, in});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Not simple (crossing edges): clip the sharpest convex corner so that something remains.
            size_t best = n;
            float bestCross = 0.0f;
            for (size_t i = 0; i < n; ++i) {
                Vector2 a = v[static_cast<size_t>(ring[(i + n - 1) % n])], b = v[static_cast<size_t>(ring[i])],
                        c = v[static_cast<size_t>(ring[(i + 1) % n])];
                float cr = Cross(a, b, c);
                if (cr > bestCross) {
                    bestCross = cr;
                    best = i;
                }
            }
            // No convex corner is left, so the remaining ring is given up; triangles already cut
            // are kept.
            if (best == n) break;
            tris.push_back({ring[(best + n - 1) % n], ring[best], ring[(best + 1) % n]});
            ring.erase(ring.begin() + static_cast<long>(best));
        }
    }
    // The last three corners become a triangle only if they still turn left; a flat or inverted
    // rest is discarded.
    if (ring.size() == 3) {
        if (Cross(v[static_cast<size_t>(ring[0])], v[static_cast<size_t>(ring[1])], v[static_cast<size_t>(ring[2])]) > 0.0f)
            tris.push_back(ring);
    }
    return tris;
}

std::vector<Vector2> Points(const std::vector<Vector2>& v, const std::vector<int>& idx) {
    std::vector<Vector2> out;
    out.reserve(idx.size());
    for (int i : idx) out.push_back(v[static_cast<size_t>(i)]);
    return out;
}

// Removes straight corners from a convex piece (merging leaves them on the old diagonal).
std::vector<int> DropStraight(const std::vector<Vector2>& v, std::vector<int> idx) {
    for (size_t i = 0; i < idx.size() && idx.size() > 3;) {
        size_t n = idx.size();
        if (IsStraight(v[static_cast<size_t>(idx[(i + n - 1) % n])], v[static_cast<size_t>(idx[i])], v[static_cast<size_t>(idx[(i + 1) % n])]))
            idx.erase(idx.begin() + static_cast<long>(i));
        else
            ++i;
    }
    return idx;
}

bool ConvexIndices(const std::vector<Vector2>& v, const std::vector<int>& idx) {
    size_t n = idx.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = v[static_cast<size_t>(idx[i])], b = v[static_cast<size_t>(idx[(i + 1) % n])], c = v[static_cast<size_t>(idx[(i + 2) % n])];
        // A right turn within the straight tolerance is forgiven, so rounding along an old
        // diagonal does not block a merge.
        if (Cross(a, b, c) < 0.0f && !IsStraight(a, b, c)) return false;
    }
    return true;
}

// Joins P and Q across their shared edge, P holding i->j and Q holding j->i.
std::vector<int> Join(const std::vector<int>& p, size_t pi, const std::vector<int>& q, size_t qj) {
    // P from j around to i, then Q from i around to j without the two shared corners.
    std::vector<int> out;
    size_t pn = p.size(), qn = q.size();
    // P = 0 1 2 with pi = 2 (edge 2 to 0) and Q = 0 2 3 with qj = 0 (edge 0 to 2) give 0 1 2 from
    // P, then 3 from Q.
    for (size_t k = 0; k < pn; ++k) out.push_back(p[(pi + 1 + k) % pn]);
    for (size_t k = 1; k + 1 < qn; ++k) out.push_back(q[(qj + 1 + k) % qn]);
    return out;
}

// Hertel-Mehlhorn: greedily removes diagonals while the joined piece stays convex and small.
std::vector<std::vector<int>> Merge(const std::vector<Vector2>& v, std::vector<std::vector<int>> pieces, int maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < pieces.size() && !merged; ++a) {
            for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                const auto& p = pieces[a];
                const auto& q = pieces[b];
                for (size_t pi = 0; pi < p.size() && !merged; ++pi) {
                    int i = p[pi], j = p[(pi + 1) % p.size()];
                    for (size_t qj = 0; qj < q.size(); ++qj) {
                        if (q[qj] != j || q[(qj + 1) % q.size()] != i) continue;
                        std::vector<int> joined = DropStraight(v, Join(p, pi, q, qj));
                        // The limit is tested after straight corners are gone, so a join that
                        // exceeds it only because of them still passes.
                        if (static_cast<int>(joined.size()) <= maxVertices && ConvexIndices(v, joined)) {
                            pieces[a] = std::move(joined);
                            // Erasing b shifts the later pieces, so q no longer refers to the
                            // piece just joined; merged ends the scan and the search starts over
                            // from the first pair.
                            pieces.erase(pieces.begin() + static_cast<long>(b));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
    return pieces;
}

// Corners of a piece that the outline did not have side by side can still nearly coincide.
std::vector<Vector2> Weld(const std::vector<Vector2>& piece) {
    const float weld2 = PolygonDecomposer::kWeldDistance * PolygonDecomposer::kWeldDistance;
    std::vector<Vector2> out;
    for (const Vector2& p : piece) {
        bool dup = false;
        for (const Vector2& q : out)
            if ((p - q).sqrMagnitude() <= weld2) dup = true;
        if (!dup) out.push_back(p);
    }
    return out;
}

bool IsSliver(const std::vector<Vector2>& piece) {
    if (piece.size() < 3) return true;
    float area = PolygonDecomposer::SignedArea(piece);
    if (area < PolygonDecomposer::kMinArea) return true;
    // A triangle with base 1 and height 0.002 has area 0.001 and gets past the area test, but 2 *
    // 0.001 / 1 = 0.002 is under the weld distance of 0.0025, so it is dropped.
    float longest = 0.0f;
    for (size_t i = 0; i < piece.size(); ++i) longest = std::max(longest, (piece[(i + 1) % piece.size()] - piece[i]).magnitude());
    // Twice the area over the longest side is the height across it: the piece's thickness.
    return 2.0f * area / longest < PolygonDecomposer::kWeldDistance;
}

}  // namespace

float PolygonDecomposer::SignedArea(const std::vector<Vector2>& outline) {
    // Summed in double because far from the origin the products are large and nearly cancel.
    double sum = 0.0;
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum * 0.5);
}

// Stricter than ConvexIndices: a straight corner also gives false. Only the turns are checked, so
// the answer is meaningful for outlines that do not cross themselves.
bool PolygonDecomposer::IsConvex(const std::vector<Vector2>& ccw) {
    size_t n = ccw.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) <= 0.0f) return false;
    return true;
}

PolygonDecomposer::Result PolygonDecomposer::Decompose(const std::vector<Vector2>& outline, int maxVertices) {
    Result r;
    // A requested limit of 20 becomes 8, and 1 becomes 3.
    maxVertices = std::clamp(maxVertices, 3, kMaxVertices);
    if (outline.size() > static_cast<size_t>(kMaxOutlineCorners)) {
        r.degenerate = true;
        return r;
    }
    // Non-finite corners are caught before Clean, whose comparisons come out false for NaN and
    // would keep them.
    for (const Vector2& p : outline)
        if (!p.isFinite()) {
            r.degenerate = true;
            return r;
        }
    std::vector<Vector2> v = Clean(outline);
    if (v.size() < 3) {
        r.degenerate = true;
        return r;
    }
    float area = SignedArea(v);
    if (std::fabs(area) < kMinArea) {
        r.degenerate = true;
        return r;
    }
    // Ear clipping and the sliver test need counter-clockwise corners; a clockwise unit square has
    // area -1 and is reversed.
    if (area < 0.0f) std::reverse(v.begin(), v.end());

    std::vector<std::vector<int>> pieces;
    if (static_cast<int>(v.size()) <= maxVertices && IsConvex(v)) {
        std::vector<int> all(v.size());
        for (size_t i = 0; i < v.size(); ++i) all[i] = static_cast<int>(i);
        pieces.push_back(std::move(all));
    } else {
        pieces = Merge(v, Triangulate(v), maxVertices);
    }
    for (const auto& idx : pieces) {
        std::vector<Vector2> piece = Weld(Points(v, idx));
        if (IsSliver(piece)) {
            ++r.droppedSlivers;
            continue;
        }
        r.pieces.push_back(std::move(piece));
    }
    // Dropped slivers alone do not make the result degenerate; losing all pieces does.
    if (r.pieces.empty()) r.degenerate = true;
    return r;
}

}  // namespace vz
