/*
 * Opens and shuts a gauge and feeds it with values. Show and Hide both end in Animate, with
 * different targets for the container's size and the group's alpha; AnimateIn and AnimateOut add
 * the standard duration and record the state in `showing`. The stress value takes a separate path:
 * SetStressPercentage writes label, bar and colour whether the gauge is open or shut.
 */
#include "ui/hud/LiveStressIndicator.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vz::game {

void LiveStressIndicator::Start() {
    showing = false;
    // A zero duration shuts the gauge in this call, so no closing motion is seen at the start.
    Hide(0.0f);
}

void LiveStressIndicator::AnimateIn() {
    Show(kAnimationDuration);
    showing = true;
}

void LiveStressIndicator::AnimateOut() {
    Hide(kAnimationDuration);
    showing = false;
}

void LiveStressIndicator::Show(float duration) { Animate(kOpenHeight, 1.0f, duration); }

void LiveStressIndicator::Hide(float duration) { Animate(0.0f, 0.0f, duration); }

void LiveStressIndicator::Animate(float height, float alpha, float duration) {
    // Both tweens below have this component as target, so one call stops the pair. Otherwise a
    // gauge reversed halfway would have old and new tweens writing the same size and alpha.
    Tween::Kill(this);
    ui::RectTransform* rect = container ? ui::RectTransform::Of(container.get()) : nullptr;
    ui::CanvasGroup* group = GetComponent<ui::CanvasGroup>();
    const Vector2 size{kWidth, height};
    if (duration <= 0.0f) {
        if (rect) rect->SetSizeDelta(size);
        if (group) group->SetAlpha(alpha);
        return;
    }
    if (rect) {
        // The tween holds a handle and tests it at each use, since the rect may be gone before the
        // tween ends.
        Handle<ui::RectTransform> r = rect;
        Tween::To([r] { return r ? r->sizeDelta() : Vector2{}; },
                  [r](Vector2 v) {
                      if (r) r->SetSizeDelta(v);
                  },
                  size, duration)
            ->SetUpdate(true)
            ->SetTarget(this);
    }
    if (group) {
        Handle<ui::CanvasGroup> g = group;
        Tween::To([g] { return g ? g->alpha() : 0.0f; },
                  [g](float a) {
                      if (g) g->SetAlpha(a);
                  },
                  alpha, duration)
            ->SetUpdate(true)
            ->SetTarget(this);
    }
}

void LiveStressIndicator::SetStressPercentage(float value) {
    if (GameObject* label = text.get())
        if (auto* t = label->GetComponent<ui::Text>()) t->SetText(TextForStress(value));
    if (GameObject* bar = fillBar.get()) {
        // The fraction is the vertical scale itself: 0.5 gives half the bar's full height.
        bar->transform()->SetLocalScale({1.0f, value, 1.0f});
        if (auto* image = bar->GetComponent<ui::Image>()) image->SetColor(ColorForStress(value));
    }
}

std::string LiveStressIndicator::TextForStress(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(value * 100.0f));
    return buffer;
}

// Stress 0 gives hue 0.35 (green), 0.5 gives 0.175 (yellow-green) and 1 gives 0 (red).
Color LiveStressIndicator::ColorForStress(float value) { return HSVToRGB((1.0f - value) * 0.35f, 0.7f, 0.7f); }

Color LiveStressIndicator::HSVToRGB(float h, float s, float v) {
    Color c = Color::black();
    {
        const float scaled = h * 6.0f;
        // Floor, not a plain cast, keeps small negative hues apart from sector 0. Stress 1.2 gives
        // hue -0.07, scaled -0.42, so sector -1 with f = 0.58.
        const int sector = static_cast<int>(std::floor(scaled));
        const float f = scaled - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // Sectors -1 and 6 repeat 5 and 0, so a hue just past either end wraps round. For stress 0
        // the scaled hue is 2.1: sector 2, f = 0.1, colour about (0.21, 0.7, 0.26).
        switch (sector) {
            case -1: c = Color(v, p, q, 1.0f); break;
            case 0: c = Color(v, t, p, 1.0f); break;
            case 1: c = Color(q, v, p, 1.0f); break;
            case 2: c = Color(p, v, t, 1.0f); break;
            case 3: c = Color(p, q, v, 1.0f); break;
            case 4: c = Color(t, p, v, 1.0f); break;
            case 5: c = Color(v, p, q, 1.0f); break;
            case 6: c = Color(v, t, p, 1.0f); break;
            default: break;
        }
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    c.a = 1.0f;
    return c;
}

}  // namespace vz::game
