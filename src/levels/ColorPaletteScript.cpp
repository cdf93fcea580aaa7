/*
 * Matches colours to the fixed sources in coarse steps and hands the palette to the mesh
 * components, which ask it back for the index of each vertex colour.
 */
#include "levels/ColorPaletteScript.h"

#include "engine/Log.h"
#include "engine/math/Format.h"
#include "engine/scene/GameObject.h"
#include "levels/ColorPaletteMeshScript.h"

namespace vz::game {

bool ColorPaletteScript::CompareColors(Color a, Color b) {
    // These are fixed steps, not a distance: 0.95 and 0.99 both give 9, but 1.0 gives 10 and so
    // does not match 0.99.
    auto tenth = [](float v) { return static_cast<int>(v * 10.0f); };
    return tenth(a.r) == tenth(b.r) && tenth(a.g) == tenth(b.g) && tenth(a.b) == tenth(b.b);
}

int ColorPaletteScript::IndexForSourceColor(Color color) const {
    for (size_t i = 0; i < sourceColors.size(); ++i)
        if (CompareColors(sourceColors[i], color)) return static_cast<int>(i);
    Log::Info("couldn't find {}", Format::Rgba(color));
    return -1;
}

void ColorPaletteScript::ApplyColorPalette() {
    for (ColorPaletteMeshScript* mesh : FindObjectsOfType<ColorPaletteMeshScript>()) mesh->ApplyColorPalette(this);
}

void ColorPaletteScript::UseColors(const std::vector<Color>& colors) { swapColors = colors; }

}  // namespace vz::game
