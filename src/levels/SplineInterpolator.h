#pragma once

#include <utility>
#include <vector>

namespace vz::game::Interpolation {

// A natural cubic spline through (x, y) points taken in the given order (x expected ascending):
// second derivatives are zero at both ends, so two points give the straight line between them.
class SplineInterpolator {
public:
    using Nodes = std::vector<std::pair<double, double>>;

    // Throws std::invalid_argument "nodes" for no points at all and "At least two point required
    // for interpolation." for fewer than two.
    explicit SplineInterpolator(const Nodes* nodes);

    // The cubic of the interval that ends at the first point whose x is at or above `x`: points
    // before the first interval use the first one, points past the last point the last one.
    double GetValue(double x) const;

private:
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::vector<double> m_;  // second derivative at each point
};

}  // namespace vz::game::Interpolation
