#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class ColorPaletteScript;

// Swaps the source colours of its object's mesh for a palette's, remembering what it replaced so
// that palettes never stack and the mesh can go back.
class ColorPaletteMeshScript : public Component {
public:
    // The object carrying the palette to apply by default (set in the scene).
    Handle<GameObject> colorPalette;
    // The vertex colours before the last palette; none until one was applied.
    std::optional<std::vector<Color>> oldColors;

    // Without a mesh or a palette: "Palette apply error" and nothing changes. A colour that is no
    // source colour, or whose swap colour the palette lacks, is logged and kept.
    void ApplyColorPalette(const ColorPaletteScript* palette);
    // Puts back the remembered colours (as many as were remembered and the mesh has vertices).
    void ResetColors();
    void ApplyCurrentColorPalette();
};

}  // namespace vz::game
