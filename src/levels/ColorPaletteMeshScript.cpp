/*
 * Recolours a mesh vertex by vertex through a palette's index lookup and keeps the colours it
 * replaced. An earlier palette is undone first, because the lookup compares with source colours
 * and swapped vertices may no longer match one.
 */
#include "levels/ColorPaletteMeshScript.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/math/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "levels/ColorPaletteScript.h"

namespace vz::game {

void ColorPaletteMeshScript::ApplyColorPalette(const ColorPaletteScript* palette) {
    // This runs before the checks, so a call without a palette still brings the saved colours
    // back.
    if (oldColors) ResetColors();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh() || !palette) {
        Log::Error("Palette apply error");
        return;
    }
    Mesh* mesh = filter->mesh();
    std::vector<Color> colors = mesh->colors();
    oldColors = colors;
    for (Color& c : colors) {
        const int index = palette->IndexForSourceColor(c);
        if (index < 0 || static_cast<size_t>(index) >= palette->swapColors.size()) {
            Log::Info("Couldn't replace color: {}", Format::Rgba(c));
            continue;
        }
        c = palette->swapColors[static_cast<size_t>(index)];
    }
    mesh->SetColors(colors);
}

void ColorPaletteMeshScript::ResetColors() {
    auto* filter = GetComponent<MeshFilter>();
    if (!oldColors || !filter || !filter->sharedMesh()) return;
    Mesh* mesh = filter->mesh();
    std::vector<Color> colors = mesh->colors();
    // Vertices beyond the saved list keep their present colour, or get white if they have none: 4
    // vertices, no present colours and 3 saved ones make the fourth white.
    colors.resize(static_cast<size_t>(mesh->vertexCount()), Color::white());
    const size_t n = std::min(colors.size(), oldColors->size());
    std::copy_n(oldColors->begin(), n, colors.begin());
    mesh->SetColors(colors);
}

void ColorPaletteMeshScript::ApplyCurrentColorPalette() {
    // An object without the palette component passes null on and so logs the error; no object at
    // all does nothing.
    if (GameObject* go = colorPalette.get()) ApplyColorPalette(go->GetComponent<ColorPaletteScript>());
}

}  // namespace vz::game
