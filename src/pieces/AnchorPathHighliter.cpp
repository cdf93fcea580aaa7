/*
 * Moves its object to a named layer at Start, unless the layer lookup gives a negative index.
 */
#include "pieces/AnchorPathHighliter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

namespace vz::game {

void AnchorPathHighliter::Start() {
    int layer = LayerMask::NameToLayer(kLayerName);
    if (layer >= 0) gameObject()->SetLayer(layer);
}

}  // namespace vz::game
