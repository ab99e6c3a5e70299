/*
 * Solves a small dense linear system by Gaussian elimination, working in place on its own copies
 * of the matrix and right-hand side.
 */
#include "tools/solve/normal_equations.h"

#include <cmath>
#include <utility>

std::vector<double> SolveNormalEquations(std::vector<double> a, std::vector<double> b,
                                         std::size_t n, double ridge) {
  for (std::size_t i = 0; i < n; ++i) a[i * n + i] += ridge;
  // Elimination with partial pivoting, then back substitution.
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < n; ++row) {
      // Dividing by the largest entry left in the column keeps every factor within -1..1, which
      // limits rounding error.
      if (std::abs(a[row * n + col]) > std::abs(a[pivot * n + col])) pivot = row;
    }
    for (std::size_t k = 0; k < n; ++k) std::swap(a[col * n + k], a[pivot * n + k]);
    // The right-hand side must move with its row, or the equations would change.
    std::swap(b[col], b[pivot]);
    for (std::size_t row = col + 1; row < n; ++row) {
      const double factor = a[row * n + col] / a[col * n + col];
      for (std::size_t k = col; k < n; ++k) a[row * n + k] -= factor * a[col * n + k];
      b[row] -= factor * b[col];
    }
  }
  std::vector<double> x(n);
  // Testing before decrementing lets the unsigned index run from n - 1 down to 0.
  for (std::size_t row = n; row-- > 0;) {
    double sum = b[row];
    for (std::size_t k = row + 1; k < n; ++k) sum -= a[row * n + k] * x[k];
    x[row] = sum / a[row * n + row];
  }
  return x;
}
