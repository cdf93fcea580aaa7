#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vz::game {

// A palette: eight fixed source colours a mesh is painted with, and the colours that replace them.
class ColorPaletteScript : public Component {
public:
    // Red, green, blue, white, black, yellow, cyan, magenta, all opaque.
    std::array<Color, 8> sourceColors{Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1),
                                      Color(0, 0, 0), Color(1, 1, 0), Color(0, 1, 1), Color(1, 0, 1)};
    // The replacement of the source colour at the same index; the scene sets them.
    std::vector<Color> swapColors = std::vector<Color>(8, Color::clear());

    // Red, green and blue each fall in the same tenth (channel x 10 cut toward zero); alpha is not compared.
    static bool CompareColors(Color a, Color b);
    // The first source colour that compares equal, or -1 (logged).
    int IndexForSourceColor(Color color) const;
    // Applies this palette to every palette mesh in the scene.
    void ApplyColorPalette();
    // The list becomes the swap colours, whatever its length.
    void UseColors(const std::vector<Color>& colors);
};

}  // namespace vz::game
