#pragma once

#include "engine/time/Tweener.h"

namespace vz::ui {
class CanvasGroup;
}  // namespace vz::ui

namespace vz::game {

// Fades a canvas group's alpha to `to` over `duration`; the tween follows the group and stops
// when it is destroyed. Scaled time unless the caller sets otherwise.
Tweener FadeCanvasGroup(ui::CanvasGroup* group, float to, float duration);

}  // namespace vz::game
