/*
 * Builds the shared sprite, bar meshes and tinted mesh copies of the bridge pieces, and makes
 * child objects that draw them. Shapes are created on first use and then held in function-local
 * statics, so pieces of the same look share them.
 */
#include "pieces/PieceLooks.h"

#include <map>
#include <tuple>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "pieces/BridgeLayers.h"

namespace vz::game {

std::shared_ptr<Sprite> PieceLooks::UnitSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto texture = Texture2D::whiteTexture();
        // Passing the texture's width as pixels per unit makes the square one unit wide whatever
        // the texture's size.
        return Sprite::Create(texture, {}, {0.5f, 0.5f}, static_cast<float>(texture->width()));
    }();
    return sprite;
}

std::shared_ptr<Mesh> PieceLooks::UnitBar(float thickness) {
    static std::map<float, std::shared_ptr<Mesh>> bars;
    // Equal thicknesses return the same mesh object, which lets MeshChild find its tinted copy
    // again by address.
    auto& mesh = bars[thickness];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        const float h = thickness / 2.0f;
        mesh->SetVertices({{-0.5f, -h, 0.0f}, {0.5f, -h, 0.0f}, {0.5f, h, 0.0f}, {-0.5f, h, 0.0f}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateNormals();
    }
    return mesh;
}

std::shared_ptr<Material> PieceLooks::BridgeMaterial() { return PrefabAssets::Shared().defaultColorMaterialBridge; }

GameObject* PieceLooks::MeshChild(Transform* parent, std::string name, const std::shared_ptr<Mesh>& mesh, Color color) {
    // One tinted copy per shape and colour, shared by every piece of that look.
    static std::map<std::tuple<const Mesh*, float, float, float, float>, std::shared_ptr<Mesh>> tinted;
    // The key holds the mesh's address without keeping the mesh alive, so a source mesh has to
    // outlive this cache's use of it, as the bars held by UnitBar do.
    auto& copy = tinted[{mesh.get(), color.r, color.g, color.b, color.a}];
    if (!copy && mesh) {
        // Colours go on a copy because the source mesh is shared by pieces of other colours.
        copy = std::make_shared<Mesh>(*mesh);
        copy->SetColors(std::vector<Color>(copy->vertices().size(), color));
    }
    return FlatShapes::MeshChild(parent, std::move(name), copy, BridgeMaterial());
}

GameObject* PieceLooks::SpriteChild(Transform* parent, std::string name, Vector3 position, Vector3 scale, Color color,
                                    bool active) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite(UnitSprite());
    sprite->SetColor(color);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->SetActive(active);
    return go;
}

void PieceLooks::PutOnLayer(GameObject* go, std::string_view layerName, bool recursive) {
    BridgeLayers::EnsureNamed();
    int layer = LayerMask::NameToLayer(layerName);
    // An unknown layer name leaves the object on the layer it has.
    if (layer < 0) return;
    if (recursive) go->SetLayerRecursively(layer);
    else go->SetLayer(layer);
}

}  // namespace vz::game
