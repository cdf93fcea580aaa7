/*
 * Counters a platform's vertical scale by giving its top and box collider the inverse scale, once
 * from Update or whenever UpdateWithParentScale is called.
 */
#include "levels/PlatformScaler.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void PlatformScaler::UpdateWithParentScale(float yScale) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(yScale > 0.0f) || !std::isfinite(yScale)) return;
    done = true;
    const float inv = 1.0f / yScale;
    if (topGeometry) {
        Transform* top = topGeometry->transform();
        Vector3 s = top->localScale();
        top->SetLocalScale({s.x, inv, s.z});
        float offset = 0.0f;
        // At scale 2, inv is 0.5 and the top sits at 2.1 - 0.05 = 2.05; at 0.5, inv is 2 and it
        // sits at 2.1 + 0.1 = 2.2.
        if (yScale > 1.0f)
            offset = -inv * 0.1f;
        else if (yScale < 1.0f)
            offset = inv * 0.1f - 0.1f;
        Vector3 p = top->localPosition();
        top->SetLocalPosition({p.x, offset + 2.1f, p.z});
    }
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetSize({5.0f, inv * 0.2f});
}

void PlatformScaler::Update() {
    if (done) return;
    UpdateWithParentScale(transform()->localScale().y);
    // Set even when the scale was rejected, so a bad scale is not tried again every frame.
    done = true;
}

}  // namespace vz::game
