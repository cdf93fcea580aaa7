#pragma once

#include <memory>

namespace vz {
class Material;
class Sprite;
class Texture2D;
}  // namespace vz

namespace vz::game {

// The rendering materials and line textures that the templates and the registry share. They are
// made once per run, like assets on disk: every instance of every template draws with the same
// material objects, so a shader value set on a registry material (the bridge's "_Contrast" and
// "_ColorBlind") shows on every piece at once.
struct PrefabAssets {
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Material> defaultTransparentMaterial;
    // Flat colours from the mesh, lit: most template looks.
    std::shared_ptr<Material> defaultColorMaterial;
    // Every bridge piece, with the stress colours and the floats "_Contrast" and "_ColorBlind".
    std::shared_ptr<Material> defaultColorMaterialBridge;
    std::shared_ptr<Material> spriteMaterial;
    std::shared_ptr<Material> dashedLineMaterial;
    std::shared_ptr<Material> tutorialLineMaterial;
    std::shared_ptr<Material> dottedLineMaterial;
    // Pale and see-through: the building-mode outline of where a boat will pass.
    std::shared_ptr<Material> shipColliderMaterial;
    std::shared_ptr<Material> waterMaterial;

    std::shared_ptr<Texture2D> lineTextureDashed;
    std::shared_ptr<Texture2D> lineTextureDotted;
    // A white square one world unit wide, tinted and scaled into highlights and markers.
    std::shared_ptr<Sprite> unitSprite;

    // Made on first use. A line texture whose picture is missing falls back to plain white (logged
    // by the loader), so lines still draw.
    static const PrefabAssets& Shared();
};

}  // namespace vz::game
