/*
 * Keeps two rope points near a rest length and lays the stick object over them, its mesh following
 * as a child. The points must be set before the rest length is taken or a mesh is given. Relaxing
 * moves only the points; the object follows when a layout is asked for.
 */
#include "pieces/VStick.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "pieces/VPoint.h"

namespace vz::game {
namespace {

void Layout(Transform* t, Vector2 position, float angle, float scaleX) {
    // Depth and the other two scales are kept; only x is stretched, so a one-unit mesh at scale
    // 0.4 spans 0.4.
    t->SetPosition(Vector3{position.x, position.y, t->position().z});
    t->SetEulerAngles(Vector3{0.0f, 0.0f, angle});
    Vector3 s = t->localScale();
    s.x = scaleX;
    t->SetLocalScale(s);
}

}  // namespace

bool VStick::EndPositions(Vector2& pa, Vector2& pb) const {
    VPoint* pointA = a.get();
    VPoint* pointB = b.get();
    if (!pointA || !pointB) return false;
    pa = pointA->position();
    pb = pointB->position();
    return true;
}

void VStick::CalculateHypotenuse() {
    Vector2 pa, pb;
    if (EndPositions(pa, pb)) hypotenuse = kRestFraction * Vector2::Distance(pa, pb);
}

void VStick::Contract() {
    Vector2 pa, pb;
    if (!EndPositions(pa, pb)) return;
    Vector2 d = pb - pa;
    float distance = d.magnitude();
    // Written as a negated test so that a NaN distance is turned away too.
    if (!(distance >= kMinCorrectionDistance)) return;
    // Points 1 apart with a rest length of 0.9 give c = -0.05 x d, and moving both ends leaves
    // them 0.9 apart. With one end fixed only half the error goes, leaving 0.95.
    Vector2 c = d * ((hypotenuse - distance) / distance * 0.5f);
    if (aMovable) a->SetPosition(pa - c);
    if (bMovable) b->SetPosition(pb + c);
}

void VStick::SetMeshObject(GameObject* go) {
    segmentMeshObject = go;
    // A null mesh is allowed: the stick still constrains its points but shows nothing.
    if (!go) return;
    go->SetActive(true);
    go->transform()->SetParent(transform(), false);
    UpdateMeshTransform();
}

void VStick::SetMeshVisible(bool value) {
    if (GameObject* mesh = segmentMeshObject.get()) mesh->SetActive(value);
}

void VStick::UpdateMeshTransform() {
    Vector2 pa, pb;
    if (!EndPositions(pa, pb)) return;
    Vector2 d = pb - pa;
    Layout(transform(), pa + d * 0.5f, Vector2::SignedAngle(Vector2::right(), d), d.magnitude());
}

void VStick::UpdateMeshTransform(Vector2 mockPos, float mockAngle, float mockScale, float t) {
    Vector2 pa, pb;
    if (!EndPositions(pa, pb)) return;
    Vector2 d = pb - pa;
    Layout(transform(), Vector2::Lerp(mockPos, pa + d * 0.5f, t),
           Mathf::Lerp(mockAngle, Vector2::SignedAngle(Vector2::right(), d), t), Mathf::Lerp(mockScale, d.magnitude(), t));
}

}  // namespace vz::game
