/*
 * Builds the shared materials, line textures and unit sprite in one go and hands out that same set
 * from then on. Shared runs Build on its first call and keeps the result. Build loads the textures
 * first, because the dashed and dotted materials take them as their main texture.
 */
#include "core/PrefabAssets.h"

#include <string>

#include "core/GameResources.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace vz::game {
namespace {

std::shared_ptr<Material> Make(std::string name, std::string_view shader, Color color = Color::white()) {
    auto m = std::make_shared<Material>(shader);
    m->SetName(std::move(name));
    m->SetColor(color);
    return m;
}

std::shared_ptr<Texture2D> LineTexture(std::string_view name) {
    std::shared_ptr<Texture2D> t = GameResources::LoadTexture(name);
    // Returns before the wrap mode is set, so the shared white texture keeps its own setting.
    if (!t) return Texture2D::whiteTexture();
    t->SetWrapMode(TextureWrapMode::Repeat);
    return t;
}

PrefabAssets Build() {
    PrefabAssets a;
    a.lineTextureDashed = LineTexture("line-dashed");
    a.lineTextureDotted = LineTexture("line-dotted");

    a.defaultMaterial = Make("Default", "Unlit/Texture");
    a.defaultTransparentMaterial = Make("Default Transparent", "Unlit/Transparent");
    a.defaultColorMaterial = Make("Default Color", "Lit/VertexColor");
    a.defaultColorMaterialBridge = Make("Default Color Bridge", "Game/Bridge");
    a.spriteMaterial = Make("Sprite", "Sprites/Default");
    a.dashedLineMaterial = Make("Dashed Line", "Lines/Default");
    a.dashedLineMaterial->SetMainTexture(a.lineTextureDashed);
    a.tutorialLineMaterial = Make("Tutorial Line", "Lines/Default", Color(1.0f, 0.85f, 0.2f, 1.0f));
    a.dottedLineMaterial = Make("Dotted Line", "Lines/Default");
    a.dottedLineMaterial->SetMainTexture(a.lineTextureDotted);
    a.shipColliderMaterial = Make("Ship Collider", "Unlit/Transparent", Color(1.0f, 1.0f, 1.0f, 0.35f));
    a.waterMaterial = Make("Water", "Game/Water", Color(0.22f, 0.5f, 0.78f, 0.8f));

    auto white = Texture2D::whiteTexture();
    // Pixels per unit equals the texture's width, which makes the sprite one unit wide whatever
    // size the white texture has.
    a.unitSprite = Sprite::Create(white, {}, {0.5f, 0.5f}, static_cast<float>(white->width()));
    a.unitSprite->SetName("unit");
    return a;
}

}  // namespace

const PrefabAssets& PrefabAssets::Shared() {
    // A function static is initialised once, even if several threads make the first call together.
    static const PrefabAssets assets = Build();
    return assets;
}

}  // namespace vz::game
