#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace vz {

class ScreenPass;
class Texture;

// Continuous: one line through every point. Discrete: a separate segment per pair of points.
enum class LineType { Continuous, Discrete };
// World: points in the object's local space, drawn by every camera. Screen: points in screen
// pixels (bottom-left origin), drawn over the world before the interface.
enum class LineSpace { World, Screen };

// A vector line whose width is in screen pixels whatever the zoom, optionally textured (dashes),
// with the texture repeating along the line and scrolling by an offset.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }
    // An index outside the points is ignored.
    void SetPoint(int index, Vector3 p);
    int pointCount() const { return static_cast<int>(points_.size()); }

    LineType lineType() const { return type_; }
    void SetLineType(LineType t) { type_ = t; }
    LineSpace space() const { return space_; }
    void SetSpace(LineSpace s) { space_ = s; }
    // Pixels; values below zero draw nothing.
    float width() const { return width_; }
    void SetWidth(float pixels) { width_ = pixels; }

    // One colour for the whole line, or one per segment (missing entries use color()).
    Color color() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        segmentColors_.clear();
    }
    void SetSegmentColors(std::vector<Color> colors) { segmentColors_ = std::move(colors); }
    int segmentCount() const;

    // Null: a solid line.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    // 0 stretches the texture over each segment; above 0 the texture repeats every
    // textureScale x width x (texture width / height) pixels along the line.
    float textureScale() const { return textureScale_; }
    void SetTextureScale(float s) { textureScale_ = s; }
    // Shifts the texture along the line, in repeats; animate it to scroll dashes.
    float textureOffset() const { return textureOffset_; }
    void SetTextureOffset(float o) { textureOffset_ = o; }

    Bounds bounds() const override;
    void CollectDraws(detail::DrawCollector& out) override;
    // Engine use: draws a screen-space line into the interface pass.
    void DrawScreen(ScreenPass& pass);

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vector3> points_;
    LineType type_ = LineType::Continuous;
    LineSpace space_ = LineSpace::World;
    float width_ = 2.0f;
    Color color_ = Color::white();
    std::vector<Color> segmentColors_;
    std::shared_ptr<Texture> texture_;
    float textureScale_ = 0.0f;
    float textureOffset_ = 0.0f;
};

}  // namespace vz
