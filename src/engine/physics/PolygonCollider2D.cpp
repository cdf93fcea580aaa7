/*
 * Stores outlines without the collider's offset and reports each accepted edit through
 * ShapeChanged; CollectGeometry adds the offset when it hands the non-empty outlines on. Refused
 * input is logged and leaves the stored paths as they were.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/math/Mathf.h"

namespace vz {

namespace {

bool AllFinite(const std::vector<Vector2>& points) {
    for (const Vector2& p : points)
        if (!p.isFinite()) return false;
    return true;
}

}  // namespace

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0 || count > 4096) {
        Log::Error("PolygonCollider2D on '{}': path count {} refused", name(), count);
        return;
    }
    // Shrinking discards the paths past the new count; growing adds empty ones, which
    // CollectGeometry skips.
    paths_.resize(static_cast<size_t>(count));
    ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index > 4096) {
        Log::Error("PolygonCollider2D on '{}': path index {} refused", name(), index);
        return;
    }
    if (!AllFinite(points)) {
        Log::Error("PolygonCollider2D on '{}': path {} has a non-finite point and was refused", name(), index);
        return;
    }
    // Writing past the end fills the gap with empty paths: index 3 on a collider with one path
    // leaves 1 and 2 empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    // A shared empty vector lets this return a reference even when there is no path.
    static const std::vector<Vector2> none;
    return paths_.empty() ? none : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

void PolygonCollider2D::CreatePrimitive(int sides, Vector2 scale, Vector2 center) {
    if (sides < 3 || sides > 64 || !scale.isFinite() || !center.isFinite()) {
        Log::Error("PolygonCollider2D on '{}': primitive with {} sides refused", name(), sides);
        return;
    }
    std::vector<Vector2> outline;
    outline.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        // Corners start at the top and go counter-clockwise: 4 sides with scale (1, 1) around the
        // origin give (0, 0.5), (-0.5, 0), (0, -0.5), (0.5, 0).
        float a = Mathf::PI * 0.5f + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        outline.push_back({center.x + std::cos(a) * 0.5f * scale.x, center.y + std::sin(a) * 0.5f * scale.y});
    }
    // Replaces all existing paths, not just path 0.
    paths_.assign(1, std::move(outline));
    ShapeChanged();
}

void PolygonCollider2D::CollectGeometry(Geometry& out) const {
    Vector2 o = offset();
    for (const auto& path : paths_) {
        if (path.empty()) continue;
        std::vector<Vector2> moved;
        moved.reserve(path.size());
        for (const Vector2& p : path) moved.push_back(p + o);
        out.polygons.push_back(std::move(moved));
    }
}

}  // namespace vz
