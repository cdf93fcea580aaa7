/*
 * Puts ambient light, shadows and occlusion back to their defaults.
 */
#include "engine/render/RenderSettings.h"

namespace vz {

void RenderSettings::Reset() {
    ambient_ = {0.35f, 0.35f, 0.38f, 1.0f};
    shadows_ = {};
    ao_ = {};
}

}  // namespace vz
