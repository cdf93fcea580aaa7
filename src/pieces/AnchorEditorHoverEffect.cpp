/*
 * Deactivates the ring object its handle refers to, if that object still exists.
 */
#include "pieces/AnchorEditorHoverEffect.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void AnchorEditorHoverEffect::Stop() {
    if (GameObject* effect = hoverEffect.get()) effect->SetActive(false);
}

}  // namespace vz::game
