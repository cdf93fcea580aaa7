/*
 * Gives drawable interface elements their registration, colour fades, hit test and conversion to
 * screen positions. A fade changes tint_, never color_, and DrawColor multiplies the two when
 * drawing. Graphics with a running fade are also held in one shared list, and SetFadeActive keeps
 * that list in step with fade_.active.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRegistry.h"

namespace vz::ui {

// Only a world-space canvas with a camera needs projecting; otherwise the world x and y already
// serve as screen coordinates.
Vector2 UiDrawContext::ToScreen(Vector3 world) const {
    if (rootCanvas && rootCanvas->renderMode() == Canvas::RenderMode::WorldSpace && rootCanvas->worldCamera())
        return rootCanvas->worldCamera()->WorldToScreenPoint(world);
    return world.xy();
}

// Leaves the shared list, which would otherwise keep a dangling pointer.
Graphic::~Graphic() { SetFadeActive(false); }

std::vector<Graphic*>& Graphic::Fading() {
    // Never freed: graphics of objects that outlive the program's statics may still leave it.
    static auto* fading = new std::vector<Graphic*>;
    return *fading;
}

// The early return keeps each graphic in the list at most once and makes sure erase finds it.
void Graphic::SetFadeActive(bool active) {
    if (fade_.active == active) return;
    fade_.active = active;
    auto& fading = Fading();
    if (active)
        fading.push_back(this);
    else
        fading.erase(std::find(fading.begin(), fading.end(), this));
}

// Fades on disabled graphics stay listed but do not count here.
bool Graphic::AnyFadeToAdvance() {
    for (const Graphic* g : Fading())
        if (g->isActiveAndEnabled()) return true;
    return false;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

void Graphic::OnEnable() {
    UiRegistry::Add(gameObject(), this);
    if (auto* e = dynamic_cast<ILayoutElement*>(this)) UiRegistry::Add(gameObject(), e);
}

void Graphic::OnDisable() {
    UiRegistry::Remove(gameObject(), this);
    if (auto* e = dynamic_cast<ILayoutElement*>(this)) UiRegistry::Remove(gameObject(), e);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Keeps the alpha of this moment, even if a running fade was still changing it.
    if (!useAlpha) target.a = tint_.a;
    if (duration <= 0.0f) {
        tint_ = target;
        SetFadeActive(false);
        return;
    }
    // Starts from the current tint, so replacing a running fade does not jump. The active flag
    // must be carried over: set to true here, SetFadeActive would return early and never list a
    // new fade.
    fade_ = {fade_.active, tint_, target, 0.0f, duration, ignoreTimeScale};
    SetFadeActive(true);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // A running colour fade keeps its target colour, but restarts with the new duration.
    Color target = fade_.active ? fade_.to : tint_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::UpdateCrossFade(float deltaTime, float unscaledDeltaTime) {
    if (!fade_.active) return;
    fade_.elapsed += fade_.unscaled ? unscaledDeltaTime : deltaTime;
    float t = fade_.elapsed / fade_.duration;
    if (t >= 1.0f) {
        tint_ = fade_.to;
        // This erases from Fading(), so a loop over that list must allow for it shrinking during
        // the call.
        SetFadeActive(false);
        return;
    }
    tint_ = Color::LerpUnclamped(fade_.from, fade_.to, t);
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    // Alphas multiply: colour 0.8, tint 0.5 and group 0.5 draw at 0.2.
    c.a *= groupAlpha;
    return c;
}

bool Graphic::Raycast(Vector2 screen) const { return rectTransform()->ContainsScreenPoint(screen); }

Vector2 Graphic::ToScreen(const UiDrawContext& ctx, Vector2 local) const {
    return ctx.ToScreen(transform()->TransformPoint(Vector3(local)));
}

// Screen length of one local unit along x, measured at the local origin.
float Graphic::PixelScale(const UiDrawContext& ctx) const {
    Vector2 a = ToScreen(ctx, {0.0f, 0.0f});
    Vector2 b = ToScreen(ctx, {1.0f, 0.0f});
    return (b - a).magnitude();
}

void Graphic::AddLocalQuad(UiDrawList& list, const UiDrawContext& ctx, const Rect& local, const Rect& uv, Color c,
                           const UiTexturePtr& texture) const {
    if (local.width == 0.0f || local.height == 0.0f) return;
    // Corners run lower left, upper left, upper right, lower right. Each is converted by itself,
    // so rotation and perspective carry through.
    const Vector2 corners[4] = {ToScreen(ctx, {local.xMin(), local.yMin()}), ToScreen(ctx, {local.xMin(), local.yMax()}),
                                ToScreen(ctx, {local.xMax(), local.yMax()}), ToScreen(ctx, {local.xMax(), local.yMin()})};
    list.AddQuad(corners, c, uv, texture, this);
}

}  // namespace vz::ui
