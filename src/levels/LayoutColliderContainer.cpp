/*
 * Reads the linked object's local scale, swaps in the new y and writes it back; an unset handle
 * ends the call.
 */
#include "levels/LayoutColliderContainer.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void LayoutColliderContainer::SetHeightScale(float value) {
    if (!scalableContainer) return;
    Vector3 s = scalableContainer->transform()->localScale();
    scalableContainer->transform()->SetLocalScale({s.x, value, s.z});
}

}  // namespace vz::game
