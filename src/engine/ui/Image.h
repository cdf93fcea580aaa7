/*
 * Combines a drawable graphic with a layout element, so the sprite that is shown also decides the
 * preferred size. The override takes precedence over the sprite in drawing, native size and layout
 * alike. The setters store state that Populate reads on its next call.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {

// A sprite (or a plain colour) filling the rectangle: stretched, nine-sliced, or partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
    // 1 right, 2 top, 3 left.

    const UiSpritePtr& sprite() const { return sprite_; }
    void SetSprite(UiSpritePtr s) { sprite_ = std::move(s); }
    // Shown instead of the sprite while set (sprite-swap transitions).
    const UiSpritePtr& overrideSprite() const { return override_ ? override_ : sprite_; }
    // A null pointer ends the override and the ordinary sprite shows again.
    void SetOverrideSprite(UiSpritePtr s) { override_ = std::move(s); }

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; the fill code relies on this so that a radial sweep stays within one full
    // turn.
    void SetFillAmount(float v) { fillAmount_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    int fillOrigin() const { return fillOrigin_; }
    // Stored unchecked: a straight fill treats anything but 1 as the near side, and a radial fill
    // treats anything outside 1 to 3 as the bottom.
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    void Populate(UiDrawList& list, const UiDrawContext& ctx) const override;
    void SetNativeSize() override;

    // A minimum of 0 lets a layout group squeeze the image away entirely, down from its sprite
    // size.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    Rect DrawRect() const;
    // Both helpers expect a rectangle with positive width and height, as they are reached after
    // Populate's check.
    void PopulateSliced(UiDrawList& list, const UiDrawContext& ctx, const Rect& r, Color c) const;
    void PopulateFilled(UiDrawList& list, const UiDrawContext& ctx, const Rect& r, Color c) const;

    UiSpritePtr sprite_;
    UiSpritePtr override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace vz::ui
