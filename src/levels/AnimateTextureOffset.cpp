#include "levels/AnimateTextureOffset.h"

#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz::game {

void AnimateTextureOffset::Update() {
    if (!line || !line->gameObject()->activeInHierarchy()) return;
    // fmod keeps the dividend's sign: the offset stays at or below 0.
    line->SetTextureOffset(std::fmod(-2.0f * Time::unscaledTime(), 1.0f) * speed);
}

}  // namespace vz::game
