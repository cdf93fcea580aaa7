/*
 * Stretches a terrain piece's two zones to a new height, moves the floor of its lowest polygon
 * collider with them in the absolute form, and reads the outline back in world coordinates. Both
 * setters use the magnitude of the height, so -3 and 3 give the same result. Zone scales are
 * written as totals, so repeated calls do not add up.
 */
#include "levels/CollidersLayout.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"

namespace vz::game {
namespace {

void SetVerticalScale(GameObject* go, float y) {
    if (!go) return;
    Vector3 s = go->transform()->localScale();
    go->transform()->SetLocalScale({s.x, y, s.z});
}

}  // namespace

void CollidersLayout::SetHeight(float height) {
    // A zone that is not set is skipped, as the absolute form does; the other still follows.
    const float scale = std::fabs(height) + baseHeight;
    SetVerticalScale(noClickZone.get(), scale);
    SetVerticalScale(colliderZone.get(), scale);
}

void CollidersLayout::SetHeightAbsolute(float height) {
    const float h = std::fabs(height);
    SetVerticalScale(noClickZone.get(), h + kAbsoluteBase);
    SetVerticalScale(colliderZone.get(), h + kAbsoluteBase);
    if (!terrainCollider) return;

    // Lowest means the transform's world height, not the points of the path; on a tie the first
    // one found stays.
    PolygonCollider2D* lowest = nullptr;
    for (PolygonCollider2D* c : terrainCollider->GetComponentsInChildren<PolygonCollider2D>(true)) {
        if (!lowest || c->transform()->position().y < lowest->transform()->position().y) lowest = c;
    }
    if (!lowest || lowest->pathCount() == 0) return;

    std::vector<Vector2> path = lowest->GetPath(0);
    float bottom = 100.0f;
    for (const Vector2& p : path) bottom = std::min(bottom, p.y);
    // An empty path also leaves the bound at 100 and ends here.
    if (!(bottom < 100.0f)) return;
    // Every point near the bottom moves, so a flat floor stays flat; height 2 puts it at -4.9 - 2
    // = -6.9.
    for (Vector2& p : path)
        if (Utilities::ApproximatelyEquals(p.y, bottom, 100)) p.y = -kAbsoluteBase - h;
    lowest->SetPath(0, std::move(path));
}

std::optional<std::vector<Vector2>> CollidersLayout::GetColliderPoints() const {
    auto* collider = GetComponentInChildren<PolygonCollider2D>(true);
    if (!collider) return std::nullopt;
    std::vector<Vector2> points;
    // A collider without paths gives an empty list, which callers can tell from no collider at
    // all.
    if (collider->pathCount() == 0) return points;
    for (const Vector2& p : collider->GetPath(0)) {
        Vector3 world = collider->transform()->TransformPoint({p.x, p.y, 0.0f});
        points.push_back({world.x, world.y});
    }
    return points;
}

}  // namespace vz::game
