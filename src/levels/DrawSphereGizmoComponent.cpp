/*
 * Takes the centre in world space but the radius from the local scale, so a parent's scale does
 * not change the radius.
 */
#include "levels/DrawSphereGizmoComponent.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

Vector3 DrawSphereGizmoComponent::GizmoCentre() const { return transform()->position(); }

float DrawSphereGizmoComponent::GizmoRadius() const { return transform()->localScale().x; }

}  // namespace vz::game
