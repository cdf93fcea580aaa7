/*
 * Builds sprites, replacing a null texture, an empty rect or a non-positive scale with usable
 * defaults.
 */
#include "engine/render/Sprite.h"

#include "engine/Log.h"
#include "engine/render/Texture2D.h"

namespace vz {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (!texture) {
        Log::Warning("Sprite created without a texture; it shows the missing-texture pattern");
        texture = Texture2D::missingTexture();
    }
    // Must follow the texture fallback, since it reads the texture's size.
    if (rect.width <= 0 || rect.height <= 0)
        rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Sprite::size() divides by this value, so zero must not get through.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

}  // namespace vz
