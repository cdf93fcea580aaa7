/*
 * Draws a square grid as one list of separate line segments. The line object is made first and
 * filled at start, and BuildGrid can refill it later after a change of count or spacing.
 */
#include "levels/VectorGrid.h"

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void VectorGrid::Awake() {
    GameObject* go = GameObject::Create("VectorGrid", transform());
    auto* line = go->AddComponent<LineRenderer>();
    line->SetLineType(LineType::Discrete);
    line->SetSpace(LineSpace::World);
    line->SetWidth(1.0f);
    line->SetTextureScale(1.0f);
    vectorGridLines = Handle<LineRenderer>(line);
}

void VectorGrid::Start() { BuildGrid(); }

void VectorGrid::BuildGrid() {
    if (!vectorGridLines) return;
    const int count = gridLinesCount > 0 ? gridLinesCount : 0;
    const float p = precision;
    // Half the side length: count / 2 lines at spacing p span count * p / 2, so 1024 * 0.25 * 0.25
    // gives 64.
    const float a = precision * static_cast<float>(count) * 0.25f;
    // Two points per line: horizontal lines fill the first half, vertical ones start at index
    // count.
    std::vector<Vector3> points(static_cast<size_t>(2 * count));
    for (int k = 0; k < count / 2; ++k) {
        const float offset = -a + static_cast<float>(k) * p;
        points[2 * k] = {-a, offset, 0.0f};
        points[2 * k + 1] = {a, offset, 0.0f};
        points[count + 2 * k] = {offset, -a, 0.0f};
        points[count + 2 * k + 1] = {offset, a, 0.0f};
    }
    vectorGridLines->SetPoints(std::move(points));
}

void VectorGrid::EnableGrid(bool value) {
    if (vectorGridLines) vectorGridLines->gameObject()->SetActive(value);
}

}  // namespace vz::game
