/*
 * Fits a smooth curve through points once, in the constructor, and evaluates it on demand. The
 * constructor copies the points and solves for one second derivative per point; GetValue finds the
 * interval, blends its two end values and adds a cubic correction from those derivatives. Both
 * divide by the gap between neighbouring x values, so neighbours must differ.
 */
#include "levels/SplineInterpolator.h"

#include <stdexcept>

namespace vz::game::Interpolation {

SplineInterpolator::SplineInterpolator(const Nodes* nodes) {
    if (!nodes) throw std::invalid_argument("nodes");
    if (nodes->size() < 2) throw std::invalid_argument("At least two point required for interpolation.");
    for (const auto& [x, y] : *nodes) {
        xs_.push_back(x);
        ys_.push_back(y);
    }
    const size_t n = xs_.size();
    m_.assign(n, 0.0);
    if (n < 3) return;
    // The tridiagonal system of the inner second derivatives, solved by forward elimination and
    // back substitution (Thomas algorithm).
    std::vector<double> diag(n, 0.0), upper(n, 0.0), rhs(n, 0.0);
    for (size_t i = 1; i + 1 < n; ++i) {
        const double h0 = xs_[i] - xs_[i - 1], h1 = xs_[i + 1] - xs_[i];
        const double lower = h0 / 6.0;
        diag[i] = (h0 + h1) / 3.0;
        upper[i] = h1 / 6.0;
        // The change of slope at point i. For (0, 0), (1, 1), (2, 0) it is -1 - 1 = -2; with diag
        // 2/3 the second derivative becomes -3.
        rhs[i] = (ys_[i + 1] - ys_[i]) / h1 - (ys_[i] - ys_[i - 1]) / h0;
        // Row 1 needs no elimination, because the second derivative at point 0 is fixed at zero.
        if (i > 1) {
            const double f = lower / diag[i - 1];
            diag[i] -= f * upper[i - 1];
            rhs[i] -= f * rhs[i - 1];
        }
    }
    // Goes backwards, since each value needs the one after it; the last point's stays 0.
    for (size_t i = n - 2; i >= 1; --i) {
        m_[i] = (rhs[i] - upper[i] * m_[i + 1]) / diag[i];
        if (i == 1) break;
    }
}

double SplineInterpolator::GetValue(double x) const {
    const size_t n = xs_.size();
    size_t end = n - 1;
    for (size_t i = 0; i < n; ++i) {
        if (xs_[i] >= x) {
            end = i;
            break;
        }
    }
    if (end == 0) end = 1;
    const size_t k = end - 1;
    const double h = xs_[end] - xs_[k];
    // The weights add up to 1, and the cubic terms vanish where one of them is 0, so the curve
    // meets the points. With the points (0, 0), (1, 1), (2, 0), x = 0.5 gives 0.5 + 1.125 / 6 =
    // 0.6875.
    const double a = (xs_[end] - x) / h, b = (x - xs_[k]) / h;
    return a * ys_[k] + b * ys_[end] + ((a * a * a - a) * m_[k] + (b * b * b - b) * m_[end]) * h * h / 6.0;
}

}  // namespace vz::game::Interpolation
