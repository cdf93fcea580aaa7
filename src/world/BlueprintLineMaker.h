#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class LineRenderer;
class Transform;
}  // namespace vz

namespace vz::game {

// On a blueprint drawing of the creator: one chalk line per collision shape of the drawing and its
// descendants (inactive ones included), coloured by the selection and kept at the same thickness
// relative to the drawing at every zoom. Colours and textures come from BlueprintPrefabManager.
class BlueprintLineMaker : public Component {
public:
    // Width factor of the outlines.
    float lineWidth = 6.0f;
    // The width factor saved while the screenshot thickness is on.
    float prevLineWidth = 6.0f;
    // One line per shape: polygons, then boxes, then edges, then circles. Each sits on its own
    // holder "chalk-container", a child of the drawing, and is drawn in the holder's space.
    std::vector<Handle<LineRenderer>> vectorLines;
    // The colour the last selection change applied.
    Color prevColor;
    // Lines were just (re)built and are hidden; the next frame shows them.
    bool hack = false;

    // Called when the drawing is created: remembers the normal colour and builds the lines.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows freshly built lines, then resizes every line for the camera.
    void Update() override;
    void OnDestroy() override;

    // Builds one hidden line per shape and sets hack.
    void MakeLines();
    void SetLineVisibility(bool value);
    // Width of every line: 10 x lineWidth / orthographic size of the main camera, in pixels. Without
    // a main camera (or with a size of zero) the widths stay as they are.
    void UpdateLines();
    // The holder of the first line, whatever the index; null without lines.
    Transform* GetVectorLineTransform(int index) const;
    // Replaces the outline of the first polygon shape (when there is one) and the first line's
    // points, unscaled and closed.
    void SetPointsForPolygonCollider(const std::vector<Vector2>& points);
    // Resizes the first box shape and rebuilds every line, keeping the selection. Nothing without
    // a box shape.
    void SetBoxColliderSizeAndOffset(Vector2 size, Vector2 offset);
    // True when some line has the selected colour.
    bool IsSelected() const;
    void SetSelected(bool value);
    // On: the lines thicken by multiplier and show the normal colour; off: the old width and the
    // colour of the last selection return.
    void SetBlueprintThicknessForScreenshot(bool value, float multiplier);

private:
    void SetColor(Color c);
    void DestroyLines();
};

}  // namespace vz::game
