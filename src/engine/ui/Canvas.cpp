/*
 * Keeps the enabled canvases in a registry and fits each screen-space root to the screen. Awake,
 * OnEnable and the setters for mode, scale and reference resolution end in UpdateRootRect, which
 * derives the rectangle from scaleFactor and the current screen size. A nested canvas takes its
 * scale from its root and is not resized. RootCanvases filters the registry and sorts it into
 * drawing order, breaking ties by the number Awake assigned, so disabling and enabling a canvas
 * does not change its place.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace vz::ui {
namespace {

struct Registered {
    Handle<Canvas> canvas;
    uint64_t order;
};
std::vector<Registered>& Registry() {
    static std::vector<Registered> r;
    return r;
}
uint64_t g_nextOrder = 0;

}  // namespace

Canvas* Canvas::Create(std::string name, RenderMode mode) {
    RectTransform* rt = RectTransform::Create(std::move(name));
    Canvas* c = rt->gameObject()->AddComponent<Canvas>();
    c->SetRenderMode(mode);
    return c;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    order_ = ++g_nextOrder;
    UiSystem::Instance();
    UpdateRootRect();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    // Taking this canvas out before adding it keeps a single entry per canvas; handles to
    // destroyed canvases are swept out in the same pass.
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Registered& e) { return !e.canvas || e.canvas.get() == this; }),
            r.end());
    r.push_back({Handle<Canvas>(this), order_});
    UpdateRootRect();
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Registered& e) { return !e.canvas || e.canvas.get() == this; }),
            r.end());
}

// Harmless after an earlier OnDisable, as the removal then finds no entry.
void Canvas::OnDestroy() { OnDisable(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    Vector2 screen = UiScreen::size();
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    float logW = std::log2(screen.x / referenceResolution_.x);
    float logH = std::log2(screen.y / referenceResolution_.y);
    float m = match_ < 0.0f ? 0.0f : (match_ > 1.0f ? 1.0f : match_);
    // Blending the logarithms treats doubling and halving alike. For a reference of 1280 by 720
    // and a screen of 2560 by 720, logW is 1 and logH is 0: a match of 0 gives 2, a match of 1
    // gives 1, and 0.5 gives 2^0.5, about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

void Canvas::SetScaleFactor(float factor) {
    scaleMode_ = ScaleMode::ConstantPixelSize;
    // A zero or negative scale would fold the canvas onto a point.
    scaleFactor_ = (std::isfinite(factor) && factor > 0.0001f) ? factor : 0.0001f;
    UpdateRootRect();
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    scaleMode_ = ScaleMode::ScaleWithScreenSize;
    referenceResolution_ = resolution;
    match_ = matchWidthOrHeight;
    UpdateRootRect();
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    // The search starts at the parent, because one starting here would find this canvas itself.
    return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true);
    return const_cast<Canvas*>(c);
}

Vector2 Canvas::size() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->size() : Vector2::zero();
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(screen, local)) return Vector2::zero();
    Rect r = rt->rect();
    // Local points are measured from the pivot, so the rectangle's corner is subtracted. With a
    // centred pivot and a size of 1280 by 720 the corner is (-640, -360), and local (0, 0) becomes
    // (640, 360).
    return local - r.position();
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return canvasPoint;
    return rt->LocalPointToScreen(canvasPoint + rt->rect().position());
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ != RenderMode::ScreenSpaceOverlay) return;
    float s = scaleFactor();
    Vector2 screen = UiScreen::size();
    // Dividing by the scale cancels the scale set on the transform: 1920 by 1080 at 1.5 gives 1280
    // by 720 units, which again cover the whole screen.
    Vector2 size{screen.x / s, screen.y / s};
    Transform* t = transform();
    Vector3 scale{s, s, 1.0f};
    if (!(t->localScale() == scale)) t->SetLocalScale(scale);
    // Leaves early when the rectangle already fits, so the repeated calls do not apply an
    // unchanged layout.
    if (rt->anchorMin() == Vector2::zero() && rt->anchorMax() == Vector2::zero() && rt->pivot() == Vector2(0.5f, 0.5f) &&
        rt->sizeDelta() == size && rt->anchoredPosition() == screen * 0.5f)
        return;
    // The fields are written directly so that Apply runs once, with all five values in place.
    rt->anchorMin_ = Vector2::zero();
    rt->anchorMax_ = Vector2::zero();
    rt->pivot_ = {0.5f, 0.5f};
    rt->sizeDelta_ = size;
    rt->anchoredPosition_ = screen * 0.5f;
    rt->Apply();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (const auto& e : Registry()) {
        Canvas* c = e.canvas.get();
        // Nested canvases are registered too and are filtered here, at query time, since a canvas
        // can change parents while enabled.
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool aw = a->renderMode_ == RenderMode::WorldSpace, bw = b->renderMode_ == RenderMode::WorldSpace;
        if (aw != bw) return aw;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->order_ < b->order_;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() { UiSystem::Instance().UpdateLayout(); }

}  // namespace vz::ui
