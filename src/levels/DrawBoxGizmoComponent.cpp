/*
 * Builds the matrix from the transform on each call, so it follows the object.
 */
#include "levels/DrawBoxGizmoComponent.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

Matrix4x4 DrawBoxGizmoComponent::GizmoMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), transform()->lossyScale());
}

}  // namespace vz::game
