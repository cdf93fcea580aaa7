#pragma once

#include <string_view>

#include "engine/physics/PhysicsMaterial2D.h"
#include "pieces/BaseGamePiece.h"

namespace vz::game {

// The object templates of the anchor and of the pieces built so far, with the child objects the
// piece classes expect (meshObject, stressMeshObject, highlightObject, the anchor's markers). Plain
// flat-coloured shapes; the game's template registry may register its own under the same names,
// which then win.
class PieceTemplates {
public:
    PieceTemplates() = delete;

    static constexpr std::string_view kAnchor = "anchor";

    // Registers every template here whose name the registry does not have yet.
    static void EnsureRegistered();
    // Registers them all, replacing what the registry had under those names.
    static void RegisterAll();

    // The template the world controller instantiates for a new piece of the brush's material;
    // empty for a brush that places nothing.
    static std::string_view TemplateNameForBrush(WorldBehaviourScript::BrushType brush);
    // The debris template of a broken piece of that type.
    static std::string_view BrokenTemplateNameForType(BaseGamePiece::ObjectType type);
    // The surface an anchor's collider takes when it starts simulating.
    static PhysicsMaterial2D AnchorBouncyMaterial();
};

}  // namespace vz::game
