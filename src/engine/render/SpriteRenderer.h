#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace vz {

// Draws a sprite as a quad on the object's xy plane, tinted and optionally mirrored. Sprites are
// transparent: they sort by sorting layer, sorting order, then distance.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    Bounds bounds() const override;
    void CollectDraws(detail::DrawCollector& out) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    // Corners in local space: bottom-left, bottom-right, top-right, top-left.
    void LocalCorners(Vector3 (&corners)[4]) const;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace vz
