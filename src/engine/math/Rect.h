/*
 * Keeps a corner and a signed size. The edge getters sort out negative sizes, and the point and
 * overlap tests go through them, so a rectangle given backwards acts like its mirrored twin.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace vz {

// Axis-aligned rectangle given by its lower-left corner and its size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    // A negative width extends left of x: x = 5 with width = -2 gives xMin 3 and xMax 5.
    constexpr float xMin() const { return width >= 0 ? x : x + width; }
    constexpr float xMax() const { return width >= 0 ? x + width : x; }
    constexpr float yMin() const { return height >= 0 ? y : y + height; }
    constexpr float yMax() const { return height >= 0 ? y + height : y; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // Low edges are inside and high edges are not, so rectangles sharing an edge never both claim
    // a point on it.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vz
