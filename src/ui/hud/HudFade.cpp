/*
 * Builds a tween that moves a canvas group's alpha to a given value and returns it for further
 * setup.
 */
#include "ui/hud/HudFade.h"

#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace vz::game {

Tweener FadeCanvasGroup(ui::CanvasGroup* group, float to, float duration) {
    // Lets the callbacks notice a group destroyed mid-fade.
    Handle<ui::CanvasGroup> g = group;
    Tweener t = Tween::To([g] { return g ? g->alpha() : 0.0f; },
                          [g](float a) {
                              if (g) g->SetAlpha(a);
                          },
                          to, duration);
    t->SetTarget(group);
    return t;
}

}  // namespace vz::game
