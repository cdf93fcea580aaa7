#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class LineRenderer;
class Material;
}  // namespace vz

namespace vz::game {

// The background grid of the editing view: gridLinesCount / 2 horizontal and as many vertical
// lines, precision apart, in the plane z = 0 and centred on the origin (with the defaults 512 of
// each from -64 to 63.75, 128 long). Shown and hidden with the grid hotkey.
class VectorGrid : public Component {
public:
    std::shared_ptr<Material> gridLineMaterial;  // kept for the scene; the line draws with its own
    // The grid's line, on a child object "VectorGrid", made when the component is created.
    Handle<LineRenderer> vectorGridLines;
    int gridLinesCount = 1024;  // expected to be even
    float precision = 0.25f;

    // Makes the line object.
    void Awake() override;
    // Lays the grid out from the count and precision the scene set.
    void Start() override;
    // Lays the 2 x gridLinesCount points out again from the current count and precision.
    void BuildGrid();

    void EnableGrid(bool value);
    void ShowGrid() { EnableGrid(true); }
    void HideGrid() { EnableGrid(false); }
};

}  // namespace vz::game
