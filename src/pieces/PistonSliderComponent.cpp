/*
 * Turns the place of the rate handle along its piece into a rate and back. The handle's local x is
 * the stored state and xMax, the piece's length when last read, is its scale; GetRate derives the
 * rate from both. Dragging and SetRate end in PlaceAt, which also updates the extender and the
 * arrows.
 */
#include "pieces/PistonSliderComponent.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "pieces/PistonBehaviourScript.h"

namespace vz::game {
namespace {

void SetArrowScale(const Handle<GameObject>& arrow, float x) {
    if (GameObject* go = arrow.get()) go->transform()->SetLocalScale(Vector3{x, 1.0f, 1.0f});
}

}  // namespace

void PistonSliderComponent::StartDragWithOffset(Vector2 pointer) {
    // Remembers where the handle was gripped, so it does not jump to the pointer. DraggedTo needs
    // this and the fresh xMax from here.
    draggingOffset = pointer - transform()->position().xy();
    if (PistonBehaviourScript* p = piston.get()) xMax = p->GetLength();
}

float PistonSliderComponent::DraggedTo(Vector2 pointer) {
    const Vector2 target = pointer - draggingOffset;
    Transform* t = transform();
    const Vector3 world{target.x, target.y, t->position().z};
    const Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(world) : world;
    PlaceAt(Mathf::Clamp(local.x, -xMax, xMax));
    return GetRate();
}

void PistonSliderComponent::SetRate(float value) {
    // Tested before the clamp, because comparisons with NaN are false and it could slip through.
    if (std::isnan(value)) {
        Log::Warning("Piston rate is not a number; the piece holds its length");
        value = 1.0f;
    }
    value = Mathf::Clamp(value, PistonBehaviourScript::kMinRate, PistonBehaviourScript::kMaxRate);
    if (PistonBehaviourScript* p = piston.get()) xMax = p->GetLength();
    // With length 4, rate 0.5 lies at x 0, rate 1 at 2 and rate 1.5 at 4.
    PlaceAt((value - 0.5f) * xMax);
}

float PistonSliderComponent::GetRate() const {
    const float rate = std::fabs(transform()->localPosition().x / xMax) + 0.5f;
    // A piece of no length has no handle range: it holds its length.
    if (std::isnan(rate)) return 1.0f;
    return Mathf::Clamp(Utilities::ApproximateFloat(rate, 100), PistonBehaviourScript::kMinRate,
                        PistonBehaviourScript::kMaxRate);
}

void PistonSliderComponent::UpdatePositionKeepingRate() {
    // Read with the old range, so that the handle moves with the new length instead of the rate.
    const float rate = GetRate();
    // A handle at 0.5 in a range of 1 has rate 1; on a piece of length 4 it moves to 2.
    SetRate(rate);
}

void PistonSliderComponent::SetSpriteVisibility(bool value) {
    for (const auto* arrow : {&leftArrowSprite, &rightArrowSprite})
        if (GameObject* go = arrow->get()) go->SetActive(value);
}

void PistonSliderComponent::UpdateArrows() {
    const bool extends = GetRate() > 1.0f;
    SetArrowScale(leftArrowSprite, extends ? -1.0f : 1.0f);
    SetArrowScale(rightArrowSprite, extends ? 1.0f : -1.0f);
}

void PistonSliderComponent::PlaceAt(float x) {
    transform()->SetLocalPosition(Vector3{x, 0.0f, PistonBehaviourScript::kHandleZ});
    // Equals (rate - 1) x length for x from 0 up: x 3 of 4 is rate 1.25 and gives 1, x 1 is rate
    // 0.75 and gives -1.
    if (PistonBehaviourScript* p = piston.get()) p->SetExtenderLength(x - xMax / 2.0f);
    // Reads the rate from the handle's position, so it must follow the move.
    UpdateArrows();
}

}  // namespace vz::game
