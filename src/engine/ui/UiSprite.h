#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace vz {
class Texture;
}

namespace vz::ui {

// Textures belong to the renderer; the interface only passes them on to it.
using UiTexturePtr = std::shared_ptr<Texture>;

// Widths of the fixed edges of a nine-sliced sprite, in pixels.
struct UiBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    bool isZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

// A picture for an image: part of a texture, its size in pixels and its slicing border.
struct UiSprite {
    std::string name;
    UiTexturePtr texture;  // none: plain white
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Vector2 size{0.0f, 0.0f};
    UiBorder border;

    // The whole texture as one sprite of `size` pixels.
    static std::shared_ptr<const UiSprite> Whole(std::string name, UiTexturePtr texture, Vector2 size) {
        auto sprite = std::make_shared<UiSprite>();
        sprite->name = std::move(name);
        sprite->texture = std::move(texture);
        sprite->size = size;
        return sprite;
    }
};

using UiSpritePtr = std::shared_ptr<const UiSprite>;

}  // namespace vz::ui
