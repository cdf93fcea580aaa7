/*
 * Turns an object into a piece of debris: it is laid from one end toward the other, given a body,
 * hinged to the first end and set spinning. The transform is set before the body and hinge are
 * added, so both start from the final pose.
 */
#include "pieces/BrokenPieceScript.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void BrokenPieceScript::AttachBetween(GameObject* from, GameObject* to, float length) {
    if (!from || !to) {
        Log::Warning("Debris {} has a missing end; left where it is", name());
        return;
    }
    if (!std::isfinite(length) || length < 0.0f) {
        Log::Warning("Debris {} was given the length {}; laid out with none", name(), length);
        length = 0.0f;
    }
    Vector2 a = from->transform()->position().xy();
    Vector2 d = to->transform()->position().xy() - a;
    if (!d.isFinite()) d = Vector2::zero();
    // The centre lies half the length from the first end, not midway between the ends: from (0, 0)
    // toward (6, 0) with length 2 it is (1, 0).
    Vector2 centre = a + d.normalized() * length * 0.5f;

    // A half of no length has no shape the physics could use; it hangs as a point.
    if (length < kMinShapeLength)
        for (Collider2D* shape : gameObject()->GetComponents<Collider2D>()) shape->SetEnabled(false);

    Transform* t = transform();
    t->SetPosition(Vector3{centre.x, centre.y, 0.0f});
    Vector3 scale = t->localScale();
    scale.x = length;
    t->SetLocalScale(scale);
    t->SetEulerAngles(Vector3{0.0f, 0.0f, Vector2::SignedAngle(Vector2::right(), d)});

    auto* body = gameObject()->AddComponent<Rigidbody2D>();
    body->SetMass(kMass);
    body->SetAngularDrag(kAngularDrag);

    // Like the pieces, debris never hands the physics a joint to an anchor that has no body; it
    // then simply falls.
    if (auto* anchorBody = from->GetComponent<Rigidbody2D>()) {
        auto* hinge = gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(anchorBody);
        // The anchor is in local units, which the x scale stretches: at length 2, -0.5 lies one
        // unit back from the centre, at the first end.
        hinge->SetAnchor(Vector2{-0.5f, 0.0f});
    } else {
        Log::Warning("Debris {} hangs from {}, which has no body; it falls free", name(), from->name());
    }

    float spin = static_cast<float>(Random::Range(kMinSpin, kMaxSpin));
    // Drawing the sign separately keeps the speed within the same limits in both directions.
    if (Random::Range(0, 2) == 0) spin = -spin;
    body->SetAngularVelocity(spin);
}

void BrokenPieceScript::ShowGeometry(bool value) {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(value);
}

}  // namespace vz::game
