#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiDrawList.h"

namespace vz::ui {

class Canvas;
class RectTransform;

// Base of everything the interface draws inside a rectangle. The drawn colour is the graphic's colour
// times the tint that widgets cross-fade (button states, a toggle's check mark) times the alpha of
// the canvas groups above it.
class Graphic : public Component {
public:
    ~Graphic() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Whether the pointer can hit it; a hit blocks everything behind.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    Color tint() const { return tint_; }
    // Fades the tint to target over duration seconds (0: at once), on scaled or unscaled time.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool crossFading() const { return fade_.active; }
    // Advances a running fade (the interface system calls it once a frame).
    void UpdateCrossFade(float deltaTime, float unscaledDeltaTime);
    // Whether an active, enabled graphic has a fade running: most frames none has, and the frame's
    // walk would advance nothing (a fade on a switched-off branch waits until it is back on).
    static bool AnyFadeToAdvance();

    Color DrawColor(float groupAlpha) const;

    // Adds what this graphic shows; nothing for an empty or fully transparent one.
    virtual void Populate(UiDrawList& list, const UiDrawContext& ctx) const = 0;
    // True when the screen point lies on it.
    virtual bool Raycast(Vector2 screen) const;
    // Sizes the rectangle to the content's natural size (the sprite, the text).
    virtual void SetNativeSize() {}

protected:
    Vector2 ToScreen(const UiDrawContext& ctx, Vector2 local) const;
    // Screen pixels per local unit along x (font sizes, outlines).
    float PixelScale(const UiDrawContext& ctx) const;
    void AddLocalQuad(UiDrawList& list, const UiDrawContext& ctx, const Rect& local, const Rect& uv, Color c,
                      const UiTexturePtr& texture) const;

private:
    struct Fade {
        bool active = false;
        Color from, to;
        float elapsed = 0.0f, duration = 0.0f;
        bool unscaled = true;
    };
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    Fade fade_;
    void SetFadeActive(bool active);
    static std::vector<Graphic*>& Fading();
};

}  // namespace vz::ui
