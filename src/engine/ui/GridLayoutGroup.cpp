/*
 * Arranges equal cells in two passes. The input methods turn the child count, padding and
 * constraint into minimum and preferred sizes, and SetCellsAlongAxis then applies them. Its
 * horizontal call gives children their size and its vertical call places them on both axes, so
 * horizontal must run first. The vertical input also reads the rectangle's width, which therefore
 * has to be settled by then. Column and row counts are worked out afresh in each pass and are not
 * stored.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace vz::ui {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up so a partly filled column counts: 7 children in 3 rows give 2.33, so 3
        // columns. The 0.001 keeps a quotient that lands a hair above a whole number from adding
        // an empty column.
        minColumns = preferredColumns = Mathf::CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else {
        minColumns = 1;
        // With no constraint the preferred shape is close to a square: 10 children give a root of
        // 3.16, so 4 columns.
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    float pad = padding().horizontal();
    // Each column brings its own gap, but n columns have n - 1 gaps, so one spacing comes off
    // again.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(count) / constraintCount_ - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform()->size().x;
        // One spacing is added to the width because the last cell needs no gap: 350 wide, cells of
        // 100 and spacing 10 give 360 / 110, so 3 columns.
        int cellCountX = std::max(1, Mathf::FloorToInt((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                        (cellSize_.x + spacing_.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / cellCountX);
    }
    float minSpace = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes, so they are set in the vertical pass.
        for (RectTransform* child : children) {
            // Both anchors sit on the parent's upper left corner, which makes the size delta the
            // cell's actual size.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Leaves before the clamps below, whose upper bound of count would fall under their lower
    // bound of 1.
    if (count == 0) return;
    Vector2 size = rectTransform()->size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would break the division, so the axis counts as unlimited
        // and the clamp to count below brings it down.
        if (cellSize_.x + spacing_.x <= 0.0f) cellCountX = INT_MAX;
        else cellCountX = std::max(1, Mathf::FloorToInt((size.x - padding().horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
        if (cellSize_.y + spacing_.y <= 0.0f) cellCountY = INT_MAX;
        else cellCountY = std::max(1, Mathf::FloorToInt((size.y - padding().vertical() + spacing_.y + 0.001f) / (cellSize_.y + spacing_.y)));
    }
    // Splits the corner into two flags by its enum value: UpperRight (1) gives X 1, Y 0 and
    // LowerLeft (2) gives X 0, Y 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The cells in use, not the cells that would fit, so that alignment and mirroring work on
        // the occupied block.
        actualX = Mathf::Clamp(cellCountX, 1, count);
        actualY = Mathf::Clamp(cellCountY, 1, Mathf::CeilToInt(static_cast<float>(count) / cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, count);
        actualX = Mathf::Clamp(cellCountX, 1, Mathf::CeilToInt(static_cast<float>(count) / cellsPerMainAxis));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index for a right-hand corner: with 3 columns, 0 becomes 2 and 2 becomes 0.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace vz::ui
