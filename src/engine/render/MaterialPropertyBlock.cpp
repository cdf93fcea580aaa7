/*
 * Reads look only in the block's own sheet, so an absent id never falls back to a shader default.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace vz {

float MaterialPropertyBlock::GetFloat(int id) const {
    const auto* v = values_.Find(id);
    return v ? v->value.x : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int id) const {
    const auto* v = values_.Find(id);
    if (!v) return {0, 0, 0, 0};
    return {v->value.x, v->value.y, v->value.z, v->value.w};
}

}  // namespace vz
