/*
 * Holds the settings of a uniform grid and routes both layout passes into one shared routine, told
 * apart by axis. The setters just store their value, so a change shows up when the layout methods
 * next run.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace vz::ui {

// Children in cells of one size, filled row by row (or column by column) from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The numeric order matters: the placement code takes value % 2 as right and value / 2 as
    // lower.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    // The count is held at 1 or more because the layout code divides by it. Leaving it out sets 2,
    // whatever was stored before. Flexible ignores it.
    void SetConstraint(Constraint c, int count = 2) {
        constraint_ = c;
        constraintCount_ = count < 1 ? 1 : count;
    }
    int constraintCount() const { return constraintCount_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace vz::ui
